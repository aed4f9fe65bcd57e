/*
 * Records where the object has been and turns that into strip points on demand. LateUpdate drops
 * expired points and adds new ones; StripPoints starts at the object's current position and walks
 * the kept points from newest to oldest. Drawing, baking and bounds each build on a fresh result
 * of it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/StripDrawing.h"

namespace engine {

Vec3 TrailRenderer::GetPosition(int i) const {
  return i >= 0 && i < positionCount() ? _points[static_cast<std::size_t>(i)].position : Vec3{};
}

void TrailRenderer::AddPosition(Vec3 position) { _points.push_back({position, Time().time()}); }

void TrailRenderer::LateUpdate() {
  double now = Time().time();
  // Points are appended in time order, so those before the first young enough one have all
  // expired. With a lifetime of 5 at now = 12, a point kept at 7 goes and one kept at 7.5 stays.
  auto fresh =
      std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.time < time; });
  _points.erase(_points.begin(), fresh);
  if (!emitting) return;
  Vec3 here = transform().position();
  if (_points.empty() || Vec3::Distance(_points.back().position, here) >= minVertexDistance)
    _points.push_back({here, now});
}

std::vector<StripPoint> TrailRenderer::StripPoints() const {
  std::vector<Vec3> path;
  path.reserve(_points.size() + 1);
  path.push_back(transform().position());
  // Just after LateUpdate has kept a point, the newest one coincides with the head. Such repeats
  // are skipped, as a step of no length has no direction.
  for (auto it = _points.rbegin(); it != _points.rend(); ++it)
    if (Vec3::Distance(it->position, path.back()) > 1e-5f) path.push_back(it->position);
  std::vector<StripPoint> points;
  if (path.size() < 2) return points;
  points.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    // t goes by index, not distance: five points get 0, 0.25, 0.5, 0.75 and 1. The size check
    // above keeps the divisor at 1 or more.
    float t = static_cast<float>(i) / static_cast<float>(path.size() - 1);
    Color color = colorGradient ? colorGradient->Evaluate(t) : Color::Lerp(startColor, endColor, t);
    points.push_back({path[i], Lerp(startWidth, endWidth, t), color});
  }
  return points;
}

void TrailRenderer::BakeMesh(Mesh& out, const Camera* camera) const {
  BakeStrip(out, StripPoints(), false, ViewAxesOfCamera(camera));
}

bool TrailRenderer::GetWorldBounds(Bounds& out) const {
  std::vector<StripPoint> points = StripPoints();
  if (points.empty()) return false;
  out = StripBounds(points);
  return true;
}

void TrailRenderer::Draw(RenderContext& ctx) { DrawStrip(ctx, StripPoints(), false, _material); }

}  // namespace engine
