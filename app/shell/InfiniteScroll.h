#pragma once
// Makes a scroll view endless by moving the child that has scrolled out at one end next
// to the child at the other end, in the direction of the last drag.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class ScrollRect;
}
class ScrollContent;

class InfiniteScroll : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IScrollHandler {
 public:
  engine::Ref<ScrollContent> scrollContent;
  float outOfBoundsThreshold = 0;
  bool positiveDrag = false;  // vertical: the pointer moved up; horizontal: it moved right

  // Takes the scroll view, copies the directions and frees its movement (done at start).
  void Init();
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;
  void OnViewScroll();
  void TestingWithIndex();

 protected:
  void Start() override { Init(); }
  bool WantsUpdates() const override { return true; }

 private:
  void HandleVerticalScroll();
  void HandleHorizontalScroll();
  bool ReachedThreshold(engine::Transform& item) const;
  float ScrollValue() const;
  engine::Transform* Content() const;

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Vec2 _lastDragPosition;
};
