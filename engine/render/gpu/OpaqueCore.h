#pragma once
// The opaque core of a picture, and sprites drawn in two parts around it.
//
// Most pictures of the toy are opaque shapes with soft or rounded edges: a phone, a button,
// a game tile. Blended, every pixel of such a quad reads the window back and mixes; on a
// software rasteriser that costs about four times an unblended draw of the same pixels.
// So a large sprite quad is cut on a 3 x 3 grid whose middle cell is the part of the
// picture that is opaque through and through: that cell is drawn without blending (the
// same pixels, as an opaque texel over anything gives itself) and the eight cells around it
// blended as before. The grid shares its vertices, so the cells meet without gaps.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gpu/IntRect.h"
#include "engine/render/gpu/Mesh.h"

namespace engine::gpu {

// A large rectangle of texels (bottom row first, as textures are given) every one of which,
// and every neighbour a bilinear sample could reach, has alpha 255; empty when there is
// none worth having. Found around the picture's middle, where such shapes are thickest.
IntRect FindOpaqueCore(int width, int height, std::span<const std::uint8_t> rgba);

// One draw of a split batch: its vertices (quads, indexed 0 1 2 0 2 3 from each fourth) and
// whether it is the opaque middle of a quad.
struct SplitPart {
  std::vector<Vertex> vertices;
  bool opaque = false;
};

// Cuts the quads of a sprite batch (four vertices each, in the order the batch writes them,
// one colour per quad at full alpha) whose opaque middle covers at least `minPixels` on
// screen (`mvp` and `viewport` place them). Returns the parts to draw in order, or nothing
// when no quad is worth cutting or the vertices are not such quads. `coreUv` is the
// texture's opaque core in texture coordinates.
std::vector<SplitPart> SplitAroundOpaqueCore(std::span<const Vertex> quads, std::span<const std::uint32_t> indices,
                                             Rect coreUv, const Mat4& mvp, IntRect viewport, float minPixels);

}  // namespace engine::gpu
