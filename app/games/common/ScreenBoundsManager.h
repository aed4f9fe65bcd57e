#pragma once
// The visible world of the games' orthographic cameras, whose half height is fixed at
// 7.68 world units (125 pixels a unit on a 1920-pixel-high screen). The width follows
// the screen's shape, so games place things at and beyond the left and right edges
// through these rather than through numbers of their own.
class ScreenBoundsManager {
 public:
  static constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 7.68f;  // world units

  static float GetScreenHalfHeight() { return CAMERA_ORTHOGRAPHIC_SIZE; }
  static float GetScreenHeight() { return 2 * CAMERA_ORTHOGRAPHIC_SIZE; }
  // Screen width in pixels / screen height in pixels * 7.68.
  static float GetScreenHalfWidth();
  static float GetScreenWidth() { return 2 * GetScreenHalfWidth(); }
};
