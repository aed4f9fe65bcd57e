/*
 * Turns touches, the idle mouse and queued scrolls into calls on the handlers of the objects
 * beneath them. Process takes the touches first, then hover, then scrolls, and a pointer is cast
 * before its calls go out, so that they work from the current top hit. A finger's record lives in
 * _pointers until it lifts, while _history outlasts it to count multi-clicks.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine::ui {

using namespace ExecuteEvents;

namespace {

// Returns the nearest object that is on or above both, or null when either is missing or they sit
// in separate trees.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* ta = &a->transform(); ta; ta = ta->parent())
    for (Transform* tb = &b->transform(); tb; tb = tb->parent())
      if (ta == tb) return &ta->gameObject();
  return nullptr;
}

void SetPointerPress(PointerEventData& data, GameObject* go) {
  // Setting the same object again must not copy it into lastPress.
  if (data.pointerPress.Get() == go) return;
  data.lastPress = data.pointerPress;
  data.pointerPress = go;
}

bool ShouldStartDrag(const PointerEventData& data, float threshold) {
  if (!data.useDragThreshold) return true;
  // Compares squares: a threshold of 10 and a move of (6, 8) give 100 >= 100, so the drag starts.
  return (data.pressPosition - data.position).SqrLength() >= threshold * threshold;
}

void Exit(GameObject* go, PointerEventData& data) {
  Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}

}  // namespace

// Sends the exit and enter calls for a move to newEnter. Shared ancestors hear nothing: going from
// panel/ok to panel/cancel, ok exits and cancel enters.
void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Leaving everything: the innermost object first, the way the finger left them.
    std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    data.hovered.clear();
    std::vector<GameObject*> order;
    for (Transform* t = data.pointerEnter ? &data.pointerEnter->transform() : nullptr; t; t = t->parent())
      for (auto& h : hovered)
        if (h.Get() == &t->gameObject()) order.push_back(h.Get());
    // Adds objects that were entered but are no longer above pointerEnter, for instance after
    // reparenting, so they get their exit too.
    for (auto& h : hovered)
      if (h && std::find(order.begin(), order.end(), h.Get()) == order.end()) order.push_back(h.Get());
    for (GameObject* go : order) Exit(go, data);
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnter) return;

  // Null when nothing was entered before, so the enter loop then runs up to the root.
  GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
  if (GameObject* old = data.pointerEnter.Get()) {
    for (Transform* t = &old->transform(); t; t = t->parent()) {
      GameObject* go = &t->gameObject();
      if (go == common) break;
      Exit(go, data);
      std::erase_if(data.hovered, [go](const Ref<GameObject>& r) { return r.Get() == go || !r; });
    }
  }
  data.pointerEnter = newEnter;
  for (Transform* t = &newEnter->transform(); t; t = t->parent()) {
    GameObject* go = &t->gameObject();
    if (go == common) break;
    Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    data.hovered.emplace_back(go);
  }
}

// Creates the record on first use. The reference stays good while other pointers come and go,
// until this one is erased.
PointerEventData& PointerInput::Data(int pointerId) {
  auto& slot = _pointers[pointerId];
  if (!slot) {
    slot = std::make_unique<PointerEventData>();
    slot->pointerId = pointerId;
  }
  return *slot;
}

const PointerEventData* PointerInput::Find(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : it->second.get();
}

void PointerInput::Cast(EventSystem& es, PointerEventData& data) {
  std::vector<RaycastResult> hits;
  es.RaycastAll(data, hits);
  if (hits.empty())
    data.pointerCurrentRaycast.Clear();
  else
    data.pointerCurrentRaycast = hits.front();
}

void PointerInput::Process(EventSystem& es) {
  double now = World::Current().clock().unscaledTime();
  // A copy: handlers may inject input, which only shows next frame anyway.
  std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) ProcessTouch(es, t, now);
  bool touched = !touches.empty();
  // Hover also waits out the first frame after a touch, so a mouse position that changed during
  // the touch does not by itself start a hover.
  if (!touched && !_touchesLastFrame) ProcessHover(es);
  _touchesLastFrame = touched;
  _lastMouse = Input::mousePosition().xy();
  _mouseKnown = true;
  ProcessScrolls(es);
}

void PointerInput::ProcessTouch(EventSystem& es, const Touch& touch, double now) {
  bool pressed = touch.phase == TouchPhase::Began;
  bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  PointerEventData& data = Data(touch.fingerId);
  data.Reset();
  data.button = PointerEventData::InputButton::Left;
  data.scrollDelta = {};
  // At a press the stored position is not from this touch, and the difference would be a false
  // jump.
  data.delta = pressed ? Vec2{} : touch.position - data.position;
  data.position = touch.position;
  Cast(es, data);

  if (pressed) ProcessPress(es, data, now);
  if (released) {
    if (touch.phase == TouchPhase::Canceled) data.eligibleForClick = false;  // the system took the finger
    // A finger that moved in the frame it lifted (a swipe) drags that last stretch too.
    if (touch.phase == TouchPhase::Ended && data.dragging) ProcessDrag(es, data);
    ProcessRelease(data);
    // Erased last, because data refers to this record.
    _pointers.erase(touch.fingerId);
    return;
  }
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
  ProcessDrag(es, data);
}

void PointerInput::ProcessPress(EventSystem& es, PointerEventData& data, double now) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  // A press away from the selected object clears the selection.
  if (GetEventHandler<ISelectHandler>(over) != es.currentSelectedGameObject()) es.SetSelectedGameObject(nullptr, &data);
  if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);

  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  GameObject* click = GetEventHandler<IPointerClickHandler>(over);
  // With no down handler the click handler takes the press, so ProcessRelease, which compares the
  // two, can still click it.
  if (!pressed) pressed = click;
  // A finger's pointer data goes when it lifts; its taps are remembered for multi-clicks.
  ClickHistory& history = _history[data.pointerId];
  // Time runs from the previous press, not the first, so taps count 1, 2, 3 while each gap stays
  // under kMultiClickSeconds.
  if (pressed && pressed == history.press.Get() && now - history.time < kMultiClickSeconds)
    data.clickCount = history.count + 1;
  else
    data.clickCount = 1;
  data.clickTime = now;
  Ref<GameObject> previous = history.press;
  history = {Ref<GameObject>(pressed), now, data.clickCount};
  SetPointerPress(data, pressed);
  // Replaces what SetPointerPress stored: a finger's record starts empty, so its earlier press is
  // known only from the history.
  data.lastPress = previous;
  data.rawPointerPress = over;
  data.pointerClick = click;

  data.pointerDrag = GetEventHandler<IDragHandler>(over);
  if (GameObject* drag = data.pointerDrag.Get())
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void PointerInput::ProcessRelease(PointerEventData& data) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  GameObject* press = data.pointerPress.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
  // The finger must lift over the click handler that took the press. A cancel, or a drag by
  // another object, has cleared the flag by now.
  if (press && press == clickHandler && data.eligibleForClick)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  bool wasDragging = data.dragging && data.pointerDrag;
  // The drop target hears first and the dragged object's end-drag follows, with pointerDrag still
  // set for both.
  if (wasDragging) ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
  data.eligibleForClick = false;
  SetPointerPress(data, nullptr);
  data.rawPointerPress = nullptr;
  if (wasDragging)
    Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A finger that lifts is no longer over anything.
  HandlePointerExitAndEnter(data, nullptr);
}

void PointerInput::ProcessDrag(EventSystem& es, PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  // A still finger sends no drag calls, even in the middle of a drag.
  if (!data.IsPointerMoving() || !drag) return;
  if (!data.dragging && ShouldStartDrag(data, es.dragThresholdPixels())) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // Set after the call, so OnBeginDrag still sees dragging as false.
    data.dragging = true;
  }
  if (!data.dragging) return;
  // The drag takes over: whatever held the press lets go and will not be clicked.
  if (data.pointerPress.Get() != drag) {
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    SetPointerPress(data, nullptr);
    data.rawPointerPress = nullptr;
  }
  // Read afresh through the Ref, as the calls above may have changed or destroyed the object.
  Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerInput::ProcessHover(EventSystem& es) {
  Vec2 mouse = Input::mousePosition().xy();
  bool moved = _mouseKnown && mouse != _lastMouse;
  // A mouse that has not moved creates no hover pointer. Once there is one it is cast again even
  // when still, since objects can move beneath it.
  if (!moved && !Find(PointerEventData::kHoverPointerId)) return;
  PointerEventData& data = Data(PointerEventData::kHoverPointerId);
  data.Reset();
  data.delta = mouse - data.position;
  data.position = mouse;
  Cast(es, data);
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void PointerInput::ProcessScrolls(EventSystem& es) {
  // Taken out first, so a scroll queued by a handler waits for the next call instead of changing
  // the list in mid-loop.
  std::vector<Scroll> scrolls = std::move(_scrolls);
  _scrolls.clear();
  for (const Scroll& s : scrolls) {
    // A temporary record for each scroll leaves the hover pointer's own state alone.
    PointerEventData data;
    data.pointerId = PointerEventData::kHoverPointerId;
    data.position = s.position;
    data.scrollDelta = s.delta;
    Cast(es, data);
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                     [&](IScrollHandler& h) { h.OnScroll(data); });
  }
}

// Ends the pointers as if cancelled: up, end-drag and exit calls go out, but no click, and the
// cleared hit leaves no target for a drop.
void PointerInput::Release(EventSystem&) {
  for (auto& [id, data] : _pointers) {
    data->eligibleForClick = false;
    data->pointerCurrentRaycast.Clear();
    ProcessRelease(*data);
  }
  _pointers.clear();
}

}  // namespace engine::ui
