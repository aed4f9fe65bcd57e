/*
 * Builds axis-aligned quads and recognises texture coordinates that form such a rectangle, both
 * relying on the same corner order.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

void UIMesh::AddRect(Rect local, Rect uv, Color color, int texture) {
  UIQuad q;
  q.corners = {Vec3{local.x, local.y, 0}, Vec3{local.xMax(), local.y, 0}, Vec3{local.xMax(), local.yMax(), 0},
               Vec3{local.x, local.yMax(), 0}};
  q.uvs = {Vec2{uv.x, uv.y}, Vec2{uv.xMax(), uv.y}, Vec2{uv.xMax(), uv.yMax()}, Vec2{uv.x, uv.yMax()}};
  q.color = color;
  q.texture = texture;
  quads.push_back(q);
}

bool IsRectMapped(const UIQuad& q, Rect& uv) {
  const auto& t = q.uvs;
  if (t[0].y != t[1].y || t[2].y != t[3].y || t[0].x != t[3].x || t[1].x != t[2].x) return false;
  // Sizes are signed: a mirrored quad with u running from 1 to 0 gives x = 1 and width -1.
  uv = {t[0].x, t[0].y, t[1].x - t[0].x, t[3].y - t[0].y};
  return true;
}

}  // namespace engine
