/*
 * Awake looks up the canvas and Start, if the flag is set, switches it to the main camera.
 * UpdateCamera can also be called later, for instance after the main camera has changed.
 */
#include "app/moreapps/CanvasCameraSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace VedeZerEdodoz {

void CanvasCameraSetter::Awake() { _canvas = GetComponent<engine::Canvas>(); }

void CanvasCameraSetter::Start() {
  if (updateCameraOnStart) UpdateCamera();
}

void CanvasCameraSetter::UpdateCamera() {
  // Leaves the canvas settings untouched when either part is missing.
  if (!_canvas) {
    engine::Log::Warning("CanvasCameraSetter on " + name() + " has no canvas");
    return;
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Warning("CanvasCameraSetter on " + name() + ": there is no main camera");
    return;
  }
  _canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  _canvas->SetWorldCamera(camera);
}

}  // namespace VedeZerEdodoz
