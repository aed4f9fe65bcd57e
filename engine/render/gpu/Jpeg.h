#pragma once
// JPEG files to CPU images (libjpeg), for pictures that arrive from outside as JPEG (the
// cross-promotion icons); everything the app bakes is PNG. Failures are logged with the
// reason and give an empty result; nothing throws.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/gpu/Image.h"
#include "engine/render/gpu/Png.h"

namespace engine::gpu {

// 8-bit RGBA, bottom row first like every Image; refused beyond `maxPixels`, before any
// pixel is allocated.
std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels = kMaxPicturePixels);

// PNG or JPEG, told apart by their first bytes.
std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels = kMaxPicturePixels);

}  // namespace engine::gpu
