#pragma once
// Held keys and this frame's presses and releases. A press and a release of the same key
// inside one frame must both be seen, so a change that would hide this frame's other edge
// is refused and the caller keeps it for the next frame.
#include <array>

#include "engine/input/KeyCode.h"

namespace engine::input {

class KeyTracker {
 public:
  // Clears last frame's presses and releases.
  void BeginFrame();

  // False when the change has to wait for the next frame; true when applied or ignored
  // (a press of a held key is the keyboard's auto-repeat).
  bool Press(KeyCode key);
  bool Release(KeyCode key);
  bool CanReleaseAll() const;
  void ReleaseAll();

  bool Held(KeyCode key) const { return Valid(key) && _held[Index(key)]; }
  bool PressedThisFrame(KeyCode key) const { return Valid(key) && _pressed[Index(key)]; }
  bool ReleasedThisFrame(KeyCode key) const { return Valid(key) && _released[Index(key)]; }

 private:
  static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
  static int Index(KeyCode key) { return static_cast<int>(key); }

  std::array<bool, kKeyCodeCount> _held{}, _pressed{}, _released{};
};

}  // namespace engine::input
