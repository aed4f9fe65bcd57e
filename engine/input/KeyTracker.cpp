/*
 * Tracks keys as held flags plus one-frame edges; BeginFrame drops the edges but leaves held keys
 * held.
 */
#include "engine/input/KeyTracker.h"

namespace engine::input {

void KeyTracker::BeginFrame() {
  _pressed.fill(false);
  _released.fill(false);
}

bool KeyTracker::Press(KeyCode key) {
  if (!Valid(key) || _held[Index(key)]) return true;
  // Pressing again now would show a release and a new press in one frame, so it waits.
  if (_released[Index(key)]) return false;
  _held[Index(key)] = _pressed[Index(key)] = true;
  return true;
}

bool KeyTracker::Release(KeyCode key) {
  if (!Valid(key) || !_held[Index(key)]) return true;
  if (_pressed[Index(key)]) return false;
  _held[Index(key)] = false;
  _released[Index(key)] = true;
  return true;
}

bool KeyTracker::CanReleaseAll() const {
  for (int i = 0; i < kKeyCodeCount; ++i)
    if (_held[i] && _pressed[i]) return false;
  return true;
}

// Call only after CanReleaseAll says yes: Release refuses a key pressed this frame, and that
// answer is dropped here.
void KeyTracker::ReleaseAll() {
  for (int i = 0; i < kKeyCodeCount; ++i)
    if (_held[i]) Release(static_cast<KeyCode>(i));
}

}  // namespace engine::input
