/*
 * Derives a local rectangle and local position from anchors, pivot, size delta and anchored
 * position. Changes end in Refresh, which rewrites the local position and walks down the rect
 * children; SetLocalPosition works the other way round. Without a rect parent, parent size and
 * anchor reference are zero.
 */
#include "engine/core/RectTransform.h"

namespace engine {

Vec2 RectTransform::ParentSize() const {
  auto* p = Of(parent());
  return p ? p->size() : Vec2{};
}

Vec2 RectTransform::AnchorReference() const {
  auto* p = Of(parent());
  if (!p) return {};
  Rect pr = p->rect();
  float ax = Lerp(_anchorMin.x, _anchorMax.x, _pivot.x);
  float ay = Lerp(_anchorMin.y, _anchorMax.y, _pivot.y);
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Rect RectTransform::rect() const {
  Vec2 ps = ParentSize();
  // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180.
  float w = _sizeDelta.x + (_anchorMax.x - _anchorMin.x) * ps.x;
  float h = _sizeDelta.y + (_anchorMax.y - _anchorMin.y) * ps.y;
  return {-_pivot.x * w, -_pivot.y * h, w, h};
}

void RectTransform::Stretch(Vec2 offMin, Vec2 offMax) {
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  SetOffsetMin(offMin);
  SetOffsetMax(offMax);
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  _sizeDelta -= d;
  // Keeps the opposite edge still: with pivot 0.5, raising the minimum by 10 shrinks the size by
  // 10 and shifts the position by 5.
  _anchoredPosition += Vec2{d.x * (1 - _pivot.x), d.y * (1 - _pivot.y)};
  Refresh();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  _sizeDelta += d;
  _anchoredPosition += Vec2{d.x * _pivot.x, d.y * _pivot.y};
  Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 ps = ParentSize();
  if (axis == Axis::Horizontal)
    _sizeDelta.x = size - (_anchorMax.x - _anchorMin.x) * ps.x;
  else
    _sizeDelta.y = size - (_anchorMax.y - _anchorMin.y) * ps.y;
  Refresh();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  Mat4 m = localToWorldMatrix();
  return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.y, 0})};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  Vec2 ref = AnchorReference();
  _anchoredPosition = Vec2{p.x, p.y} - ref;
  Transform::SetLocalPosition(p);
}

void RectTransform::Refresh() {
  Vec2 ref = AnchorReference();
  Vec3 lp = localPosition();
  // Calls the base version, because the override would recompute the anchored position this line
  // starts from.
  Transform::SetLocalPosition({ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, lp.z});
  for (Transform* c : children())
    if (auto* rc = Of(c)) rc->Refresh();
}

}  // namespace engine
