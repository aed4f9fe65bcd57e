#pragma once
// How a block of text is fitted into its rectangle; the fields an interface text
// component exposes.
#include "engine/core/Math.h"

namespace engine::text {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// What happens to lines that do not fit the rectangle's height.
enum class VerticalOverflow {
  Overflow,  // drawn anyway, past the edge
  Truncate,  // dropped whole; only lines that fit completely are drawn
};

struct TextSettings {
  int fontSize = 32;          // pixels per em (ignored when bestFit is on)
  Rect rect{0, 0, 400, 100};  // local space, y up: the box the text is aligned in
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;          // break lines at spaces to keep within rect.width
  float lineSpacing = 1.0f;  // multiple of the font's baseline-to-baseline distance
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
  // Best fit picks the largest size in [bestFitMinSize, bestFitMaxSize] at which the text fits
  // the rectangle without breaking a word; the smallest when none does.
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
};

}  // namespace engine::text
