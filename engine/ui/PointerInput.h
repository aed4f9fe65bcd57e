#pragma once
// Turns this frame's touches (and the hovering mouse) into pointer events: each finger is
// a pointer of its own; a press goes to the nearest down handler, a release over the same
// object clicks it, a move beyond the drag threshold starts a drag (and takes the press
// away from a button under a scroll view), a lift ends the drag, drops on what is below and
// leaves every object the finger was over.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;
class GameObject;
struct Touch;

namespace ui {

class PointerInput {
 public:
  static constexpr double kMultiClickSeconds = 0.3;

  void Process(EventSystem& es);
  // Lets go of everything: releases presses, ends drags, leaves hovered objects.
  void Release(EventSystem& es);
  const PointerEventData* Find(int pointerId) const;
  void QueueScroll(Vec2 position, Vec2 delta) { _scrolls.push_back({position, delta}); }

 private:
  struct Scroll {
    Vec2 position, delta;
  };
  struct ClickHistory {
    Ref<GameObject> press;
    double time = -1e9;
    int count = 0;
  };
  PointerEventData& Data(int pointerId);
  void ProcessTouch(EventSystem& es, const Touch& touch, double now);
  void ProcessHover(EventSystem& es);
  void ProcessScrolls(EventSystem& es);
  void Cast(EventSystem& es, PointerEventData& data);
  void ProcessPress(EventSystem& es, PointerEventData& data, double now);
  void ProcessRelease(PointerEventData& data);
  void ProcessDrag(EventSystem& es, PointerEventData& data);

  std::map<int, std::unique_ptr<PointerEventData>> _pointers;
  std::map<int, ClickHistory> _history;  // by pointer id
  std::vector<Scroll> _scrolls;
  Vec2 _lastMouse;
  bool _touchesLastFrame = false;
  bool _mouseKnown = false;
};

// Sends exit events up from the old object and enter events up to the new one, stopping
// at the objects both share; `newEnter` null leaves everything.
void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

}  // namespace ui
}  // namespace engine
