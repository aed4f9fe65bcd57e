/*
 * Evaluates a gradient by running one key search twice, over the colour keys and over the alpha
 * keys, with a member pointer naming the field to blend.
 */
#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace engine {

namespace {

// The blend of the two keys around `t` (keys sorted by time).
template <typename Key, typename Value, typename Mix>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Value Key::*value, Mix mix) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return keys.front().*value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t > b.time) continue;
    float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t = 0.5 give a factor of 0.75.
    return mix(a.*value, b.*value, span > 0 ? (t - a.time) / span : 1.0f);
  }
  return keys.back().*value;
}

}  // namespace

Color ColorGradient::Evaluate(float t) const {
  Color c = Sample(colorKeys, t, Color::White(), &ColorKey::color,
                   [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
  // Replaces whatever alpha the colour keys blended to, so only the alpha keys decide opacity.
  c.a = Sample(alphaKeys, t, 1.0f, &AlphaKey::alpha, [](float a, float b, float f) { return a + (b - a) * f; });
  return c;
}

}  // namespace engine
