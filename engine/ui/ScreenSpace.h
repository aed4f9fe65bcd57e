#pragma once
// Conversions between screen pixels (origin bottom left) and the spaces canvases live in.
// Screen-overlay canvases are laid out in pixel space itself (x, y pixels, z = 0), so their
// "camera" is null and a screen point is a straight ray into the screen; canvases drawn
// through a camera live in its world and use its conversions.
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;
class RectTransform;

namespace ui {

// The size of the screen the interface is laid out for, in pixels: the render system's
// frame (the window, or the headless size) when there is one, else the platform screen.
Vec2 ScreenSize();

// The ray a screen point makes: through `camera`, or into the pixel space when null.
Ray ScreenPointToRay(const Camera* camera, Vec2 screen);
// Where a world point lands on the screen (z: distance in front of the camera).
Vec3 WorldToScreenPoint(const Camera* camera, Vec3 world);

// The point where the ray meets the plane of the rectangle, in the rectangle's local
// space; false when the ray runs parallel to the plane or points away from it.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                        Vec2& local);
// The same, in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                        Vec3& world);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);

// The rectangle's bounding box on the screen, in pixels.
Rect ScreenRectOf(const RectTransform& rect, const Camera* camera);

}  // namespace ui
}  // namespace engine
