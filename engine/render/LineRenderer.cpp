/*
 * Turns a list of points into a ribbon. StripPoints places each point in the world and gives it a
 * width and colour, and baking, bounds and drawing each rebuild their strip from it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/StripDrawing.h"

namespace engine {

Vec3 LineRenderer::GetPosition(int i) const {
  return i >= 0 && i < positionCount() ? _positions[static_cast<std::size_t>(i)] : Vec3{};
}

void LineRenderer::SetPosition(int i, Vec3 p) {
  if (i >= 0 && i < positionCount()) _positions[static_cast<std::size_t>(i)] = p;
}

std::vector<StripPoint> LineRenderer::StripPoints() const {
  std::vector<StripPoint> points;
  std::size_t n = _positions.size();
  points.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    // t follows the index, not the length along the line: of five points the second gets 0.25
    // however far off it lies. A lone point gets 0, avoiding a division by zero.
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
    Vec3 p = useWorldSpace ? _positions[i] : transform().TransformPoint(_positions[i]);
    points.push_back({p, Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t)});
  }
  return points;
}

void LineRenderer::BakeMesh(Mesh& out, const Camera* camera) const {
  BakeStrip(out, StripPoints(), loop, ViewAxesOfCamera(camera));
}

bool LineRenderer::GetWorldBounds(Bounds& out) const {
  if (_positions.size() < 2) return false;
  out = StripBounds(StripPoints());
  return true;
}

void LineRenderer::Draw(RenderContext& ctx) {
  if (_positions.size() < 2) return;
  DrawStrip(ctx, StripPoints(), loop, _material);
}

}  // namespace engine
