/*
 * Drags and wheel scrolls set a flag; Update then waits for the view's speed to fall below the
 * threshold and raises one static event, shared by all detectors, after a short delay.
 */
#include "app/shell/ScrollDetect.h"

#include "app/shell/InfiniteScroll.h"
#include "app/util/extensions/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"

engine::Event<>& ScrollDetect::isScrolling() {
  static engine::Event<> event;
  return event;
}

void ScrollDetect::Awake() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
  if (!infiniteScroll) infiniteScroll = GetComponent<InfiniteScroll>();
}

void ScrollDetect::OnDrag(engine::PointerEventData&) {
  engine::Log::Info("BeginScrolling - OnDrag");
  if (infiniteScroll) infiniteScroll->OnViewScroll();
  _scrolling = true;
}

void ScrollDetect::OnScroll(engine::PointerEventData&) {
  engine::Log::Info("BeginScrolling - OnScroll");
  _scrolling = true;
}

void ScrollDetect::Update() {
  if (!_scrolling || !scrollRect || scrollRect->velocity().Length() >= kRestSpeed) return;
  // Cleared before the delayed call is queued, so the following frames don't queue it again; a new
  // drag sets it anew.
  _scrolling = false;
  Library::Extensions::BehaviourExtensions::Invoke(
      this, [] { isScrolling().Invoke(); }, kRestDelay);
}
