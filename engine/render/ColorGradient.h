#pragma once
// Colour along a 0..1 span from keys: colour keys and alpha keys, each sorted by time and
// blended linearly between neighbours; before the first key and after the last the end
// key holds. Without colour keys the colour is white, without alpha keys opaque.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ColorGradient {
  struct ColorKey {
    float time;
    Color color;
  };
  struct AlphaKey {
    float time;
    float alpha;
  };

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  Color Evaluate(float t) const;
};

}  // namespace engine
