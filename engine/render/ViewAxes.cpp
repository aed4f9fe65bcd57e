/*
 * Reads the pass's camera into unit axes and tells where the viewer lies from a given point: the
 * same direction everywhere for an orthographic view, one that varies by point otherwise.
 */
#include "engine/render/ViewAxes.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

ViewAxes ViewAxes::Of(const RenderContext& ctx) {
  ViewAxes v;
  if (!ctx.camera) return v;
  const Transform& t = ctx.camera->transform();
  v.position = t.position();
  v.right = t.right().Normalized();
  v.up = t.up().Normalized();
  v.forward = t.forward().Normalized();
  v.orthographic = ctx.camera->orthographic;
  return v;
}

Vec3 ViewAxes::ToViewer(Vec3 point) const {
  if (orthographic) return -forward;
  Vec3 d = (position - point).Normalized();
  // A point at the camera's own position has no direction to it, so the reversed view direction is
  // used.
  return d == Vec3{} ? -forward : d;
}

}  // namespace engine
