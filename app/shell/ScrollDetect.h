#pragma once
// Watches a scroll view: every drag asks the endless scroll to recycle its children, and
// once the view has come to rest after scrolling, isScrolling is raised 0.05 s later.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class ScrollRect;
}
class InfiniteScroll;

class ScrollDetect : public engine::Component, public engine::IDragHandler, public engine::IScrollHandler {
 public:
  static constexpr float kRestSpeed = 1;      // canvas units per second
  static constexpr float kRestDelay = 0.05f;  // seconds
  static engine::Event<>& isScrolling();

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<InfiniteScroll> infiniteScroll;

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;
  bool scrolling() const { return _scrolling; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _scrolling = false;
};
