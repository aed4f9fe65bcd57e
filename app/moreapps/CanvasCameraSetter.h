#pragma once
// Points its object's canvas at the main camera, so a canvas built into a template renders
// through whichever camera the scene it lands in has.
#include "engine/core/Component.h"

namespace engine {
class Canvas;
}

namespace VedeZerEdodoz {

class CanvasCameraSetter : public engine::Component {
 public:
  bool updateCameraOnStart = true;

  // The canvas renders through the main camera (logged when there is none).
  void UpdateCamera();

  std::string TypeName() const override { return "CanvasCameraSetter"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::Canvas> _canvas;
};

}  // namespace VedeZerEdodoz
