#pragma once
// The few keys the games and the shell listen to. A phone's back button arrives as
// Escape, so Back and Escape are the same key and either name reads it.

namespace engine {

enum class KeyCode {
  None,
  Escape,
  Back = Escape,
  Space,
  Return,
  F11,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M,
  N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // clang-format on
  Count,  // not a key: the size of per-key tables
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

const char* KeyCodeName(KeyCode key);

}  // namespace engine
