/*
 * Finds the cameras of the current world and converts points between world, viewport and screen
 * space. Screen conversions rest on pixelRect and viewport conversions on HalfExtentsAt; world to
 * screen and back simply chains the two. The point conversions measure depth as positive along the
 * camera's forward, while the matrices use the opposite sign for z.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Camera* Camera::main() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  for (Camera* c : world->FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (World* world = World::CurrentOrNull())
    for (Camera* c : world->FindObjectsOfType<Camera>())
      if (c->enabled()) out.push_back(c);
  return out;
}

int Camera::targetWidth() const {
  if (targetTexture) return targetTexture->width();
  return RenderSystem::CurrentFrameSize().x;
}

int Camera::targetHeight() const {
  if (targetTexture) return targetTexture->height();
  return RenderSystem::CurrentFrameSize().y;
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
  // Each edge is clamped rather than the size, so a rectangle hanging over the target is cut off:
  // x -0.25 with width 0.5 on an 800 pixel target leaves 0 to 0.25, 200 pixels wide.
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return {std::round(x0 * w), std::round(y0 * h), std::round((x1 - x0) * w), std::round((y1 - y0) * h)};
}

float Camera::aspect() const {
  if (_aspectOverride > 0) return _aspectOverride;
  Rect p = pixelRect();
  // A viewport without height gets 1 instead of a division by zero.
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Vec2 Camera::HalfExtentsAt(float distance) const {
  // The orthographic view has the same size at every distance. In perspective, 60 degrees at
  // distance 10 gives 10 * tan(30°), about 5.77.
  float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDeg2Rad * 0.5f);
  return {halfHeight * aspect(), halfHeight};
}

// Camera space looks down -z (as OpenGL projections expect), so the camera's forward is
// flipped on the way in.
Mat4 Camera::worldToCameraMatrix() const {
  Mat4 flip;
  flip.at(2, 2) = -1;
  // The object's own scale is left out, as it is in the point conversions; otherwise scaling the
  // camera object would stretch the picture.
  Mat4 cameraToWorld = Mat4::TRS(transform().position(), transform().rotation(), Vec3::One());
  // The inverse applies first and the flip second: a point 10 units ahead of the camera ends up at
  // z = -10.
  return flip * cameraToWorld.Inverse();
}

Mat4 Camera::ProjectionFor(float a) const {
  if (!orthographic) return Mat4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
  return Mat4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                     nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 local = transform().rotation().Inverse() * (world - transform().position());
  Vec2 half = HalfExtentsAt(local.z);
  // In perspective a point level with the eye has distance 0 and a view of no size, so it is
  // placed at the centre rather than divided by zero.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
  return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec2 half = HalfExtentsAt(v.z);
  // Maps 0..1 to -1..1 around the centre: a v.x of 0.75 lies half of half.x to the right.
  Vec3 local{(v.x * 2 - 1) * half.x, (v.y * 2 - 1) * half.y, v.z};
  return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  Rect p = pixelRect();
  return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec3 v) const {
  if (orthographic) {
    // Orthographic rays are parallel, so the viewport point moves the origin and not the
    // direction.
    Vec3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    return {origin, transform().forward().Normalized()};
  }
  // Here the near plane point only gives the direction; the ray itself starts at the eye. The
  // caller's v.z is ignored in both cases.
  Vec3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  Vec3 eye = transform().position();
  return {eye, (onNear - eye).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
