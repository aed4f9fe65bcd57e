#include "app/games/glow/MandalaPointGenerator.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

std::vector<engine::Vec3> MandalaPointGenerator::GetPoints(engine::Vec3 source, int noOfPoints) {
  // The step is only defined for two points or more; fewer means a plain stroke.
  if (noOfPoints < 2) return {source};
  std::vector<engine::Vec3> points{source};
  const int step = 360 / noOfPoints;
  const double r = std::hypot(source.x, source.y);
  const double theta = GetFullAngle(source);
  for (int i = 1; i < noOfPoints; ++i) {
    double a = (theta - 90 + i * step) * kPi / 180.0;
    points.push_back({static_cast<float>(r * std::cos(-a)), static_cast<float>(r * std::sin(-a)), 0});
  }
  return points;
}

float MandalaPointGenerator::GetFullAngle(engine::Vec3 point) {
  double length = std::hypot(point.x, point.y);
  if (length < 1e-15) return 0;
  double cosine = std::clamp(point.y / length, -1.0, 1.0);  // the dot product with up (0, 1)
  double angle = std::acos(cosine) * 180.0 / kPi;
  return static_cast<float>(point.x < 0 ? 360.0 - angle : angle);
}
