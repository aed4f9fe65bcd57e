/*
 * Builds quads whose corners run round the rectangle from the bottom-left, the order SpriteBatch's
 * uv and index pattern depends on; Transformed starts from a rectangle at z = 0.
 */
#include "engine/render/gpu/SpriteQuad.h"

namespace engine::gpu {

SpriteQuad SpriteQuad::FromRect(Rect rect, Rect uv, Color color, float z) {
  SpriteQuad q;
  q.corners = {Vec3{rect.x, rect.y, z}, Vec3{rect.xMax(), rect.y, z}, Vec3{rect.xMax(), rect.yMax(), z},
               Vec3{rect.x, rect.yMax(), z}};
  q.uv = uv;
  q.color = color;
  return q;
}

SpriteQuad SpriteQuad::Transformed(const Mat4& model, Rect local, Rect uv, Color color) {
  SpriteQuad q = FromRect(local, uv, color);
  for (Vec3& c : q.corners) c = model.MultiplyPoint(c);
  return q;
}

}  // namespace engine::gpu
