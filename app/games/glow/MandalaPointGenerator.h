#pragma once
// Where the copies of a mandala stroke go: the touched point turned about the world
// origin in equal whole-degree steps, clockwise.
#include <vector>

#include "engine/core/Math.h"

class MandalaPointGenerator {
 public:
  // `noOfPoints` points; the first is `sourcePoint`, point i is it turned clockwise by
  // i × (360 / noOfPoints) degrees, the step in whole degrees (so for counts that do not
  // divide 360 the last gap is the widest). Below two points: the source point alone.
  static std::vector<engine::Vec3> GetPoints(engine::Vec3 sourcePoint, int noOfPoints);
  // The clockwise angle from straight up to `point`, 0 … 360 degrees.
  static float GetFullAngle(engine::Vec3 point);
};
