#pragma once
// PNG files to and from CPU images (libpng's simplified API). Images are bottom row
// first (see Image.h); the files are top row first, so pictures stay upright both ways.
// Failures are logged with the reason and give an empty result; nothing throws.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gpu/Image.h"

namespace engine::gpu {

// The most pixels any picture may decode to (64 MB as RGBA). A file's header is read
// before anything is allocated, so a tiny file that claims to be huge costs nothing.
inline constexpr std::uint64_t kMaxPicturePixels = 4096ull * 4096ull;

// Any PNG (palette, grey, 16-bit, with or without alpha) becomes 8-bit RGBA. One whose
// header claims more than `maxPixels` is refused with a log line.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels = kMaxPicturePixels);
std::optional<Image> LoadPngFile(const std::string& path);

// 8-bit RGBA PNG bytes; empty when the image is empty or libpng refuses it.
std::vector<std::uint8_t> EncodePng(const Image& image);
// Written to a temporary file first and renamed, so a reader never sees half a file.
bool SavePngFile(const std::string& path, const Image& image);

}  // namespace engine::gpu
