/*
 * Formats floating-point numbers by trying one more significant digit at a time until the text
 * reads back as the same value, then rewriting everyday magnitudes without an exponent.
 */
#include "app/util/pure/InvariantNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace VedeZerEdodoz::Scripts {

namespace {

// The fewest significant digits that read back as `value`, written without an exponent
// for everyday magnitudes ("90", not "9e+01").
template <typename Parse>
std::string Shortest(double value, int maxDigits, Parse readsBack) {
  char text[64];
  int digits = 1;
  for (; digits <= maxDigits; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (readsBack(text)) break;
  }
  double magnitude = std::fabs(value);
  if (magnitude >= 1e-5 && magnitude < 1e15) {
    int integerDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // 90 matches with 1 digit but has 2 before the point, so it gets no decimals; 12.5 needs 3
    // digits, has 2 before the point and gets 1 decimal.
    int decimals = digits > integerDigits ? digits - integerDigits : 0;
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  }
  return text;
}

}  // namespace

std::string InvariantNumber(float value) {
  // Nine significant digits tell any two floats apart, as 17 do for doubles, so a finite value
  // finds its match within the limit.
  return Shortest(value, 9, [value](const char* t) { return std::strtof(t, nullptr) == value; });
}

std::string InvariantNumber(double value) {
  return Shortest(value, 17, [value](const char* t) { return std::strtod(t, nullptr) == value; });
}

}  // namespace VedeZerEdodoz::Scripts
