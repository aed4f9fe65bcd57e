/*
 * Gives readable names for touch phases and key codes, with "?" for values outside the enums.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "?";
}

const char* KeyCodeName(KeyCode key) {
  // Must list the keys before A in enum order, because the key's value is the index. Back shares
  // Escape's value, so it prints as "Escape".
  static const char* const kFixed[] = {"None",    "Escape",    "Space",     "Return",    "F11",
                                       "UpArrow", "DownArrow", "LeftArrow", "RightArrow"};
  static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  int i = static_cast<int>(key);
  int firstLetter = static_cast<int>(KeyCode::A);
  if (i >= 0 && i < firstLetter) return kFixed[i];
  // Letters count from A: KeyCode::D is three past it and picks kLetters[3].
  if (i >= firstLetter && i <= static_cast<int>(KeyCode::Z)) return kLetters[i - firstLetter];
  return "?";
}

}  // namespace engine
