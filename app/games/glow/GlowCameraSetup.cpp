#include "app/games/glow/GlowCameraSetup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace glow {

void SetCameras(engine::Camera* main, engine::Camera* postProcessing, engine::Canvas* canvas) {
  if (!main || !postProcessing) return;
  main->renderType = engine::CameraRenderType::Overlay;
  auto& stack = postProcessing->cameraStack;
  if (std::none_of(stack.begin(), stack.end(), [main](const auto& c) { return c.Get() == main; }))
    stack.emplace_back(main);
  engine::Log::Info("_camera : " + main->gameObject().name());
  // The game's own canvas stays a screen overlay, drawn after the bloom: only the drawing
  // glows, and the buttons and swatches stay crisp.
  (void)canvas;
  engine::Vec3 at = main->transform().position();
  at.y = postProcessing->transform().position().y;
  main->transform().SetPosition(at);
}

void ReleaseCameras(engine::Camera* main, engine::Camera* postProcessing) {
  if (!main) return;
  if (postProcessing) {
    auto& stack = postProcessing->cameraStack;
    stack.erase(std::remove_if(stack.begin(), stack.end(), [main](const auto& c) { return c.Get() == main; }),
                stack.end());
  }
  main->renderType = engine::CameraRenderType::Base;
}

}  // namespace glow
