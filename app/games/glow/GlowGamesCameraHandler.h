#pragma once
// The glow camera set-up on its own, for glow games without a drawing handler: the main
// camera joins the post-processing camera's stack while the game is on screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class GlowGamesCameraHandler : public engine::Component {
 public:
  engine::Ref<engine::Camera> _postProcessingCamera;
  engine::Ref<engine::Canvas> _canvas;  // optional
  engine::Ref<engine::Camera> _camera;

  std::string TypeName() const override { return "GlowGamesCameraHandler"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
