#pragma once
// One sprite-sized quad, already placed in world space, ready for a SpriteBatch.
#include <array>

#include "engine/core/Math.h"

namespace engine::gpu {

struct SpriteQuad {
  // Bottom-left, bottom-right, top-right, top-left, in world units.
  std::array<Vec3, 4> corners;
  Rect uv{0, 0, 1, 1};  // region of the texture, 0..1, v = 0 at the bottom
  Color color = Color::White();

  // An axis-aligned quad covering `rect`, at depth z.
  static SpriteQuad FromRect(Rect rect, Rect uv = {0, 0, 1, 1}, Color color = Color::White(), float z = 0);
  // `local` (e.g. the sprite's size around its pivot) moved by an object's model matrix.
  static SpriteQuad Transformed(const Mat4& model, Rect local, Rect uv = {0, 0, 1, 1},
                                Color color = Color::White());
};

}  // namespace engine::gpu
