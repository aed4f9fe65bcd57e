#pragma once
// A view onto content larger than itself: dragging moves the content (along the allowed
// axes); past an edge it stretches like rubber and springs back (elastic), stops at the
// edge (clamped) or goes anywhere (unrestricted). Let go while moving and it coasts on,
// slowing by decelerationRate per second. normalizedPosition is 0..1 per axis: 0 shows
// the left/bottom of the content, 1 the right/top.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return _content.Get(); }
  void SetContent(RectTransform* r) { _content = r; }
  // The visible area; its own rectangle when unset.
  RectTransform* viewport() const { return _viewport.Get(); }
  void SetViewport(RectTransform* r) { _viewport = r; }

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after a second
  float scrollSensitivity = 1;

  Vec2 velocity() const { return _velocity; }
  void SetVelocity(Vec2 v) { _velocity = v; }
  void StopMovement() { _velocity = {}; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOn(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOn(v, 1); }

  // Raised with the normalized position whenever the content moved in a frame.
  Event<Vec2> onValueChanged;

  bool isDragging() const { return _dragging; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  std::string TypeName() const override { return "ScrollRect"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Box {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Box&) const = default;
  };
  RectTransform* viewRect() const;
  void UpdateBounds() const;
  Box ContentBoundsInView() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void SetNormalizedPositionOn(float value, int axis);
  void EnsureLayoutHasRebuilt() const;

  Ref<RectTransform> _content, _viewport;
  Vec2 _velocity;
  bool _dragging = false;
  Vec2 _pointerStartLocalCursor, _contentStartPosition;
  mutable Box _viewBounds, _contentBounds;
  Box _prevViewBounds, _prevContentBounds;
  Vec2 _prevPosition;
  bool _hasPrev = false;
};

}  // namespace engine
