#pragma once
// The lens over the scrolling palette: ten times a second it looks at what lies under
// it and announces the palette item there, so scrolling alone chooses a colour.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GraphicRaycaster;
}  // namespace engine

namespace PaintingGame {

class ColorPlateScript;

class MagniFierCaster : public engine::Component {
 public:
  static constexpr float kInterval = 0.1f;
  static inline engine::Event<ColorPlateScript*> OnColorPlateSelcted;

  // --- set on the template
  engine::Ref<engine::GraphicRaycaster> m_Raycaster;
  engine::Ref<engine::Camera> cam;

  // One look under the lens.
  void Cast();
  std::string TypeName() const override { return "MagniFierCaster"; }

 protected:
  void Start() override;

 private:
  engine::Routine Look();
};

}  // namespace PaintingGame
