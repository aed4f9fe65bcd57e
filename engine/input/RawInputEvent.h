#pragma once
// What a device or a script reported, before the frame model gives it a phase. Both the
// SDL translator and the injection calls queue these; the input system applies them in
// order at the start of the next frame.
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine::input {

struct RawInputEvent {
  enum class Kind {
    Down,       // finger down at position
    Move,       // finger moved to position
    Up,         // finger lifted (at position when hasPosition)
    Hover,      // the mouse moved with no button held: only the pointer position changes
    Key,        // key pressed or released
    FocusLost,  // every finger is canceled and every key released
  };

  Kind kind = Kind::Down;
  int fingerId = 0;
  Vec2 position;
  bool hasPosition = false;
  KeyCode key = KeyCode::None;
  bool keyDown = false;

  static RawInputEvent Down(int finger, Vec2 at) { return {Kind::Down, finger, at, true}; }
  static RawInputEvent Move(int finger, Vec2 to) { return {Kind::Move, finger, to, true}; }
  static RawInputEvent Up(int finger) { return {Kind::Up, finger, {}, false}; }
  static RawInputEvent UpAt(int finger, Vec2 at) { return {Kind::Up, finger, at, true}; }
  static RawInputEvent Hover(Vec2 at) { return {Kind::Hover, 0, at, true}; }
  static RawInputEvent KeyChange(KeyCode k, bool down) { return {Kind::Key, 0, {}, false, k, down}; }
  static RawInputEvent FocusLost() { return {Kind::FocusLost}; }
};

}  // namespace engine::input
