/*
 * Turns a texture rectangle into texture coordinates, a box in local units around the pivot, and
 * alpha lookups.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<gpu::Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, Vec4 border) {
  auto s = std::make_shared<Sprite>();
  if (texture && (rect.width <= 0 || rect.height <= 0))
    rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  s->name = texture ? texture->Name() : std::string();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // Zero or less becomes 100, not the declared default of 125, so WorldSize never divides by zero
  // for sprites made here.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->border = border;
  return s;
}

Rect Sprite::UV() const {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Rect Sprite::LocalRect() const {
  Vec2 size = WorldSize();
  // A 250 x 125 rect at 125 pixels per unit with a centred pivot gives a 2 x 1 box starting at
  // (-1, -0.5).
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds Sprite::LocalBounds() const {
  Rect r = LocalRect();
  return Bounds::FromMinMax({r.x, r.y, 0}, {r.xMax(), r.yMax(), 0});
}

float Sprite::AlphaAt(Vec2 f) const {
  if (!pixels || pixels->Empty()) return 1;
  // Scaling by width - 1 keeps fraction 1 on the last texel: x 10, width 4 gives 13, not 14.
  int x = static_cast<int>(rect.x + std::clamp(f.x, 0.0f, 1.0f) * (rect.width - 1));
  int y = static_cast<int>(rect.y + std::clamp(f.y, 0.0f, 1.0f) * (rect.height - 1));
  return pixels->At(x, y).a / 255.0f;
}

}  // namespace engine
