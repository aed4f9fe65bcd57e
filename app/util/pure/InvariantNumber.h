#pragma once
// Numbers in log lines the way the ads code has always printed them: the shortest text
// that reads back as the same float, with a dot, never a locale's comma ("90", "12.5").
#include <string>

namespace VedeZerEdodoz::Scripts {

std::string InvariantNumber(float value);
std::string InvariantNumber(double value);

}  // namespace VedeZerEdodoz::Scripts
