#pragma once
// The nail's material: the painted picture ("_MainTex") seen through the nail's mask
// ("_MaskTex"), so paint that strays past the nail's edge stays invisible.
#include <memory>

#include "engine/render/gpu/Material.h"

namespace nails {

inline constexpr const char* kMaskedNailShader = "Nails/MaskedNail";

// Registers the shader on the current device the first time; false without a device.
bool EnsureMaskedNailShader();
std::shared_ptr<engine::gpu::Material> MakeNailMaterial();

}  // namespace nails
