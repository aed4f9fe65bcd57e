#pragma once
// Placement of an interface element inside its parent rectangle: anchors (fractions of
// the parent), pivot (fraction of itself), anchored position and size delta, in canvas
// units. The local position is kept in step so the rest of the engine sees a transform.
#include <array>

#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() { _isRect = true; }
  static const RectTransform* Of(const Transform* t) {
    return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
  }
  static RectTransform* Of(Transform* t) { return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr; }

  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  Vec2 anchoredPosition() const { return _anchoredPosition; }
  Vec2 sizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vec2 v) { _anchorMin = v; Refresh(); }
  void SetAnchorMax(Vec2 v) { _anchorMax = v; Refresh(); }
  void SetAnchors(Vec2 min, Vec2 max) { _anchorMin = min; _anchorMax = max; Refresh(); }
  void SetPivot(Vec2 v) { _pivot = v; Refresh(); }
  void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; Refresh(); }
  void SetSizeDelta(Vec2 v) { _sizeDelta = v; Refresh(); }
  // Stretch to fill the parent with the given insets (left/bottom, right/top).
  void Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});

  Vec2 offsetMin() const { return _anchoredPosition - Vec2{_sizeDelta.x * _pivot.x, _sizeDelta.y * _pivot.y}; }
  Vec2 offsetMax() const {
    return _anchoredPosition + Vec2{_sizeDelta.x * (1 - _pivot.x), _sizeDelta.y * (1 - _pivot.y)};
  }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }
  // Bottom-left, top-left, top-right, bottom-right in world space.
  std::array<Vec3, 4> GetWorldCorners() const;

  void SetLocalPosition(Vec3 p) override;
  // Re-derives the local position and the children's placement from the parent rect.
  void Refresh();

  std::string TypeName() const override { return "RectTransform"; }

 protected:
  void OnParentChanged() override { Refresh(); }

 private:
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;
  Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
  Vec2 _anchoredPosition{}, _sizeDelta{100, 100};
};

}  // namespace engine
