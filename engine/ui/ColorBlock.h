#pragma once
// The tints a selectable's graphic takes in each state, and how fast it fades between them.
#include "engine/core/Math.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color selectedColor = Color::FromBytes(245, 245, 245);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  float colorMultiplier = 1;  // 1..5: brightens every tint
  float fadeDuration = 0.1f;  // seconds of real time
};

}  // namespace engine
