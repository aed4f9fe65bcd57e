/*
 * Takes the main camera on waking, hands it with the post-processing camera and the canvas to the
 * glow set-up at the start, and releases both cameras on destruction.
 */
#include "app/games/glow/GlowGamesCameraHandler.h"

#include "app/games/glow/GlowCameraSetup.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void GlowGamesCameraHandler::Awake() { _camera = engine::Camera::main(); }

void GlowGamesCameraHandler::Start() {
  glow::SetCameras(_camera.Get(), _postProcessingCamera.Get(), _canvas.Get());
}

void GlowGamesCameraHandler::OnDestroy() { glow::ReleaseCameras(_camera.Get(), _postProcessingCamera.Get()); }
