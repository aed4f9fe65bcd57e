/*
 * Works out the camera's half width in world units from the screen's shape: 1080 by 1920 gives
 * 0.5625 * 7.68 = 4.32.
 */
#include "app/games/common/ScreenBoundsManager.h"

#include "engine/platform/Services.h"

float ScreenBoundsManager::GetScreenHalfWidth() {
  const auto& screen = engine::platform::Services::Display();
  int height = screen.Height();
  if (height <= 0) return CAMERA_ORTHOGRAPHIC_SIZE * 9.0f / 16.0f;  // no screen yet: portrait 9:16
  return static_cast<float>(screen.Width()) / static_cast<float>(height) * CAMERA_ORTHOGRAPHIC_SIZE;
}
