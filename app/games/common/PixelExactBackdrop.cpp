/*
 * Chooses point or bilinear filtering for a backdrop's texture from where its corners land on
 * screen. The first check and each later one project three corners through the main camera, and a
 * pure geometric test on them decides the filter. Later checks are triggered by camera changes
 * alone, not by the object moving or its sprite changing.
 */
#include "app/games/common/PixelExactBackdrop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/Texture.h"

bool PixelExactBackdrop::ShowsTexelPerPixel(engine::Vec3 bottomLeft, engine::Vec3 bottomRight,
                                            engine::Vec3 topLeft, float texelsWide, float texelsHigh) {
  constexpr float kEps = 1e-3f;  // pixels
  auto near = [](float a, float b) { return std::fabs(a - b) < kEps; };
  auto whole = [&](float v) { return near(v, std::round(v)); };
  const bool upright = near(bottomLeft.y, bottomRight.y) && near(bottomLeft.x, topLeft.x);
  // The differences are signed, so a mirrored picture fails too: 1080 texels spanning x 1080 to 0
  // give -1080.
  const bool unscaled =
      near(bottomRight.x - bottomLeft.x, texelsWide) && near(topLeft.y - bottomLeft.y, texelsHigh);
  // With both sizes whole, one whole corner puts the others on the grid; a left edge at 0.5 fails.
  return upright && unscaled && whole(bottomLeft.x) && whole(bottomLeft.y);
}

void PixelExactBackdrop::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera && (camera->pixelWidth() != _checkedWidth || camera->pixelHeight() != _checkedHeight ||
                 camera->orthographicSize != _checkedSize || camera->transform().position() != _checkedPosition))
    Check();
}

void PixelExactBackdrop::Check() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Recorded before the sprite tests, so a missing sprite does not bring the check back every
  // frame.
  _checkedWidth = camera->pixelWidth();
  _checkedHeight = camera->pixelHeight();
  _checkedSize = camera->orthographicSize;
  _checkedPosition = camera->transform().position();
  auto* look = GetComponent<engine::SpriteRenderer>();
  if (!look || !look->sprite() || !look->sprite()->texture) return;
  const engine::Sprite& sprite = *look->sprite();
  const engine::Rect r = sprite.LocalRect();
  auto onScreen = [&](float x, float y) {
    return camera->WorldToScreenPoint(transform().TransformPoint({x, y, 0}));
  };
  const bool exact = ShowsTexelPerPixel(onScreen(r.x, r.y), onScreen(r.x + r.width, r.y),
                                        onScreen(r.x, r.y + r.height), sprite.rect.width, sprite.rect.height);
  sprite.texture->SetFilter(exact ? engine::gpu::TextureFilter::Point : engine::gpu::TextureFilter::Bilinear);
}
