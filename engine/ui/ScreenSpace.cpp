/*
 * Converts between screen pixels and rectangles by casting a ray and meeting it with the
 * rectangle's plane. The containment test builds on the local-point conversion, which builds on
 * the world-point one, so they share its failure cases. A null camera selects pixel space, where
 * world x and y already are pixels.
 */
#include "engine/ui/ScreenSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine::ui {

namespace {
// Overlay rays start this far in front of the pixel plane, so any element's z is ahead.
constexpr float kOverlayRayStart = -100000.0f;
}  // namespace

Vec2 ScreenSize() {
  if (RenderSystem* rs = RenderSystem::Current()) {
    PixelSize s = rs->frameSize();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
  }
  auto& screen = platform::Services::Display();
  return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

Ray ScreenPointToRay(const Camera* camera, Vec2 screen) {
  if (camera) return camera->ScreenPointToRay({screen.x, screen.y, 0});
  return {{screen.x, screen.y, kOverlayRayStart}, {0, 0, 1}};
}

Vec3 WorldToScreenPoint(const Camera* camera, Vec3 world) {
  if (camera) return camera->WorldToScreenPoint(world);
  // Depth counts from the overlay ray's start, so an element at z = 0 reports 100000.
  return {world.x, world.y, world.z - kOverlayRayStart};
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                        Vec3& world) {
  Ray ray = ScreenPointToRay(camera, screen);
  Vec3 normal = rect.rotation() * Vec3{0, 0, 1};
  float facing = Vec3::Dot(ray.direction, normal);
  // A ray nearly parallel to the plane would blow up the division below; `world` stays untouched
  // on failure.
  if (std::fabs(facing) < 1e-6f) return false;
  // Distance along the ray to the plane; the sign of the normal cancels out, so both faces can be
  // hit.
  float t = Vec3::Dot(rect.position() - ray.origin, normal) / facing;
  if (t < 0) return false;
  world = ray.GetPoint(t);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                        Vec2& local) {
  Vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  local = rect.InverseTransformPoint(world).xy();
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera) {
  Vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

Rect ScreenRectOf(const RectTransform& rect, const Camera* camera) {
  // Inverted infinities let the first corner set all four bounds.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec3 corner : rect.GetWorldCorners()) {
    Vec3 s = WorldToScreenPoint(camera, corner);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
