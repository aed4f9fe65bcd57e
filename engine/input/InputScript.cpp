/*
 * Plays gestures by queueing input events and then running the caller's frame step, so the step
 * has to poll the same world's input. Drag and Swipe share Path and differ only in how the finger
 * leaves.
 */
#include "engine/input/InputScript.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {

// A frame length of zero or less falls back to 1/60, which keeps FramesFor from dividing by zero.
InputScript::InputScript(std::function<void()> stepFrame, float frameSeconds)
    : _step(std::move(stepFrame)), _frameSeconds(frameSeconds > 0 ? frameSeconds : 1.0f / 60.0f) {}

int InputScript::FramesFor(float seconds) const {
  long frames = std::lround(seconds / _frameSeconds);
  return frames < 1 ? 1 : static_cast<int>(frames);
}

void InputScript::Down(Vec2 at, int finger) {
  Input::InjectDown(finger, at);
  _step();
}

void InputScript::Move(Vec2 to, int finger) {
  Input::InjectMove(finger, to);
  _step();
}

void InputScript::Up(int finger) {
  Input::InjectUp(finger);
  _step();
}

void InputScript::Tap(Vec2 at, int finger) {
  Down(at, finger);
  Up(finger);
}

void InputScript::Drag(Vec2 from, Vec2 to, float seconds, int finger) {
  Path(from, to, seconds, finger, false);
}

void InputScript::Swipe(Vec2 from, Vec2 to, float seconds, int finger) {
  Path(from, to, seconds, finger, true);
}

void InputScript::Path(Vec2 from, Vec2 to, float seconds, int finger, bool liftWithLastMove) {
  Down(from, finger);
  int frames = FramesFor(seconds);
  for (int i = 1; i <= frames; ++i) {
    // The last move uses the target itself, so rounding in the interpolation cannot leave the
    // finger beside it.
    Vec2 at = i == frames ? to : Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
    Input::InjectMove(finger, at);
    // Queued before the same step as the last move. For 30 move frames a swipe takes 31 steps and
    // a drag 33.
    if (i == frames && liftWithLastMove) Input::InjectUp(finger);
    _step();
  }
  if (!liftWithLastMove) {
    _step();  // at rest on the target
    Up(finger);
  }
}

}  // namespace engine
