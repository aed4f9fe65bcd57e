/*
 * Nudges a draw sideways: with range 5, minimum 2 and previous 4, a draw of 4.5 becomes 6, mirrors
 * to -6 and clamps to -5.
 */
#include "app/games/popping/SpawnSpacing.h"

#include <algorithm>
#include <cmath>

namespace popping {

float SpacedSpawnX(float drawn, float previous, float range, float minimum) {
  float a = drawn;
  if (std::fabs(a - previous) < minimum) {
    if (a < previous) {
      a = previous - minimum;
      if (a <= -range) a = -a;
    } else if (a > previous) {
      a = previous + minimum;
      if (a >= range) a = -a;
    }
  }
  return std::clamp(a, -range, range);
}

}  // namespace popping
