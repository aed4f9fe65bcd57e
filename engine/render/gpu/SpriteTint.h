#pragma once
// Sprites/Default multiplies its texture by the vertex colour alone. A material's "_Color"
// is folded into the vertex colours before the draw instead of multiplied in per pixel:
// on a software rasteriser that multiply is paid on every pixel a sprite covers, and
// sprites that differ only in their tint can then share one batch.
//
//   if (std::optional<Color> tint = SpriteTint(material)) {
//     for (Vertex& v : vertices) v.color = v.color * *tint;
//     Draw(vertices, WithoutTint(material));
//   }
#include <optional>

#include "engine/render/gpu/Material.h"

namespace engine::gpu {

// The tint a draw through `material` has to fold into its vertices: its "_Color" when the
// shader is Sprites/Default and the colour is not white; nullopt otherwise.
std::optional<Color> SpriteTint(const Material& material);

// A copy of `material` without its "_Color".
Material WithoutTint(const Material& material);

// Whether `a` and `b` draw alike once their tints are folded away: the same shader, render
// state and properties other than "_Color" (in the same order; a different order counts
// as different, which only costs a batch break).
bool SameApartFromTint(const Material& a, const Material& b);

}  // namespace engine::gpu
