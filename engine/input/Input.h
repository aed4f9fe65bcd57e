#pragma once
// Touches, the primary pointer and keys, as of the start of this frame. Devices (through
// HandleSdlEvent) and scripts (through the Inject calls) queue what happened; PollInput,
// the first thing every frame does, turns the queue into this frame's state, so every
// component sees the same touches all frame long.
//
// The static calls act on the current world's input, in the words the games use:
//   if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) ...
//   if (Input::GetMouseButtonDown(0)) Pick(Input::mousePosition());
//   if (Input::GetKeyDown(KeyCode::Back)) GoHome();
#include <vector>

#include "engine/core/System.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyTracker.h"
#include "engine/input/RawInputEvent.h"
#include "engine/input/SdlEventTranslator.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

union SDL_Event;

namespace engine {

class Input : public System {
 public:
  // The current world's input, created on first use (only feeding calls create it).
  static Input& Current();
  // Null when there is no world or no input has been fed to it yet.
  static Input* CurrentOrNull();

  // --- touches. Ended and Canceled touches are still listed in the frame they end.
  static int touchCount();
  // Logs an error and returns an empty touch when `index` is out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // Off by default: only the first finger down exists, and any other finger that goes
  // down is ignored (for its whole life) until every finger has been lifted.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);

  // --- the primary pointer: the first finger down, or the desktop mouse (which is also
  // touch finger 0). Only button 0 exists. Up also reports a canceled primary finger.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Pixels, origin bottom left: the primary finger, else where the mouse last was.
  static Vec3 mousePosition();

  // --- keys
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // --- event sources
  // The desktop loop passes every SDL event here; sizes map SDL's coordinates to pixels.
  static void HandleSdlEvent(const SDL_Event& event);
  static void SetScreenSize(int pixelWidth, int pixelHeight, int windowWidth = 0, int windowHeight = 0);
  // Screen pixels, origin bottom left; seen from the next frame on.
  static void InjectDown(int fingerId, Vec2 position);
  static void InjectMove(int fingerId, Vec2 position);
  static void InjectUp(int fingerId);
  static void InjectKey(KeyCode key, bool down);
  static void InjectFocusLost();

  void PollInput() override;
  std::size_t queuedEventCount() const { return _queue.size(); }

 private:
  // False when the event must wait for the next frame (so must all after it).
  bool Apply(const input::RawInputEvent& e);

  std::vector<input::RawInputEvent> _queue;
  input::TouchTracker _touches;
  input::KeyTracker _keys;
  input::SdlEventTranslator _sdl;
};

}  // namespace engine
