/*
 * Turns a running clock into a progress from 0 to 1 and puts the object at that point of the
 * curve. Update advances the clock, PointAt works out the point without changing any state, and
 * Apply sets the position and, if asked, the rotation.
 */
#include "app/games/physics/PathAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Vec3;

namespace {
// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}
}  // namespace

void PathAnimation::Start() { Apply(); }

void PathAnimation::Restart() {
  _elapsed = 0;
  _paused = false;
  Apply();
}

void PathAnimation::Update() {
  if (_paused || duration <= 0 || waypoints.empty()) return;
  _elapsed += engine::Time().deltaTime();
  if (_elapsed >= duration) _elapsed = loop ? std::fmod(_elapsed, duration) : duration;
  Apply();
}

Vec3 PathAnimation::PointAt(float progress) const {
  const int n = static_cast<int>(waypoints.size());
  if (n == 0) return {};
  if (n == 1) return waypoints[0];
  const int segments = closed ? n : n - 1;
  float along = std::fmin(std::fmax(progress, 0.0f), 1.0f) * static_cast<float>(segments);
  // Four closed waypoints at progress 0.625 give along = 2.5, halfway through segment 2. At
  // progress 1 the cap keeps the last segment, with t = 1.
  int i = std::min(static_cast<int>(along), segments - 1);
  float t = along - static_cast<float>(i);
  auto at = [&](int k) {
    if (closed) return waypoints[static_cast<size_t>(((k % n) + n) % n)];
    return waypoints[static_cast<size_t>(std::min(std::max(k, 0), n - 1))];
  };
  return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
}

void PathAnimation::Apply() {
  if (waypoints.empty() || duration <= 0) return;
  float progress = _elapsed / duration;
  Vec3 here = PointAt(progress);
  transform().SetPosition({here.x, here.y, 0});
  if (!faceAlong) return;
  Vec3 ahead = PointAt(std::fmin(progress + 0.01f, 1.0f));
  if (progress + 0.01f > 1.0f && closed) ahead = PointAt(progress + 0.01f - 1.0f);
  Vec3 d = ahead - here;
  if (d.x * d.x + d.y * d.y < 1e-8f) return;
  // The angle from atan2 starts at the x axis while the object's up is to lead, hence the 90 less:
  // flying straight up gives 0.
  float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f;
  transform().SetEulerAngles({0, 0, degrees});
}
