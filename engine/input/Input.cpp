/*
 * Collects input events in a queue and turns them into per-frame touch and key state. Feeding
 * calls append to the queue, through the SDL translator or directly, and create the system if
 * needed; PollInput then drains the queue into the two trackers, and the static queries read
 * those. An event a tracker refuses stays queued with everything behind it, so order is kept and
 * short presses are not lost.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

using input::RawInputEvent;

Input& Input::Current() { return World::Current().GetSystem<Input>(); }

// Queries never create the system: nothing was injected before it exists, so the answers
// are the empty defaults, and a first query from inside another system's frame step (a tween
// callback asking about the pointer) must not grow the world's system list mid-loop.
Input* Input::CurrentOrNull() {
  World* w = World::CurrentOrNull();
  return w ? w->FindSystem<Input>() : nullptr;
}

// Both trackers begin the frame before any event is applied, since that clears last frame's key
// edges that could make a change wait. A key pressed and released between two frames takes two
// polls: the press is applied now, the release is refused, and the next poll applies it.
void Input::PollInput() {
  World* w = World::CurrentOrNull();
  _touches.BeginFrame(w ? w->clock().unscaledTime() : 0.0);
  _keys.BeginFrame();
  std::size_t applied = 0;
  while (applied < _queue.size() && Apply(_queue[applied])) ++applied;
  // Only the applied prefix goes; the refused event becomes the first one tried next frame.
  _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(applied));
  _touches.EndFrame();
}

// Returns the tracker's answer for finger and key events: true means done with, including ignored,
// and false stops the queue for this frame.
bool Input::Apply(const RawInputEvent& e) {
  switch (e.kind) {
    case RawInputEvent::Kind::Down:
      return _touches.Down(e.fingerId, e.position);
    case RawInputEvent::Kind::Move:
      return _touches.Move(e.fingerId, e.position);
    case RawInputEvent::Kind::Up:
      // An empty optional tells the tracker that the lift came without a position, so the event's
      // default one is not taken for a real place.
      return _touches.Up(e.fingerId, e.hasPosition ? std::optional<Vec2>(e.position) : std::nullopt);
    case RawInputEvent::Kind::Hover:
      _touches.Hover(e.position);
      return true;
    case RawInputEvent::Kind::Key:
      return e.keyDown ? _keys.Press(e.key) : _keys.Release(e.key);
    case RawInputEvent::Kind::FocusLost:
      // Both trackers are asked before either is changed. Otherwise touches could be canceled now
      // while a key pressed this frame held the event back, and the retry would cancel touches a
      // second time.
      if (!_touches.CanCancelAll() || !_keys.CanReleaseAll()) return false;
      _touches.CancelAll();
      _keys.ReleaseAll();
      return true;
  }
  return true;
}

// --- static face --------------------------------------------------------------------------

int Input::touchCount() {
  Input* in = CurrentOrNull();
  return in ? static_cast<int>(in->_touches.touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  const std::vector<Touch>& all = touches();
  if (index >= 0 && index < static_cast<int>(all.size())) return all[static_cast<std::size_t>(index)];
  Log::Error("Input.GetTouch: no touch " + std::to_string(index) + " (touchCount is " +
             std::to_string(all.size()) + ")");
  return Touch{};
}

const std::vector<Touch>& Input::touches() {
  // Gives callers a list that outlives the call when no input system exists.
  static const std::vector<Touch> kNone;
  Input* in = CurrentOrNull();
  return in ? in->_touches.touches() : kNone;
}

bool Input::multiTouchEnabled() {
  Input* in = CurrentOrNull();
  return in && in->_touches.multiTouchEnabled();
}

// Goes through Current, so the setting is kept even when it is made before the first event.
void Input::SetMultiTouchEnabled(bool on) { Current()._touches.SetMultiTouchEnabled(on); }

bool Input::GetMouseButtonDown(int button) {
  Input* in = CurrentOrNull();
  return button == 0 && in && in->_touches.PointerPressedThisFrame();
}

bool Input::GetMouseButton(int button) {
  Input* in = CurrentOrNull();
  return button == 0 && in && in->_touches.PointerHeld();
}

bool Input::GetMouseButtonUp(int button) {
  Input* in = CurrentOrNull();
  return button == 0 && in && in->_touches.PointerReleasedThisFrame();
}

Vec3 Input::mousePosition() {
  Input* in = CurrentOrNull();
  return in ? Vec3(in->_touches.pointerPosition()) : Vec3();
}

bool Input::GetKeyDown(KeyCode key) {
  Input* in = CurrentOrNull();
  return in && in->_keys.PressedThisFrame(key);
}

bool Input::GetKey(KeyCode key) {
  Input* in = CurrentOrNull();
  return in && in->_keys.Held(key);
}

bool Input::GetKeyUp(KeyCode key) {
  Input* in = CurrentOrNull();
  return in && in->_keys.ReleasedThisFrame(key);
}

void Input::HandleSdlEvent(const SDL_Event& event) {
  // The translator may append nothing, for example for an event it does not handle.
  Input& in = Current();
  in._sdl.Translate(event, in._queue);
}

void Input::SetScreenSize(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  Current()._sdl.SetScreenSize(pixelWidth, pixelHeight, windowWidth, windowHeight);
}

// Injected events skip the translator: the finger id is used as given and the position is not
// scaled.
void Input::InjectDown(int fingerId, Vec2 position) {
  Current()._queue.push_back(RawInputEvent::Down(fingerId, position));
}

void Input::InjectMove(int fingerId, Vec2 position) {
  Current()._queue.push_back(RawInputEvent::Move(fingerId, position));
}

void Input::InjectUp(int fingerId) { Current()._queue.push_back(RawInputEvent::Up(fingerId)); }

void Input::InjectKey(KeyCode key, bool down) {
  Current()._queue.push_back(RawInputEvent::KeyChange(key, down));
}

void Input::InjectFocusLost() { Current()._queue.push_back(RawInputEvent::FocusLost()); }

}  // namespace engine
