#pragma once
// One full-screen panel above every other that swallows touches while transitions and
// panel animations run. One switch, not a count: the last call wins.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace VedeZerEdodoz {

class TouchBlockHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> touchBlockPanel;

  void BlockTouch(bool value) {
    if (touchBlockPanel) touchBlockPanel->SetActive(value);
  }
  bool IsTouchBlockEnabled() const { return touchBlockPanel && touchBlockPanel->activeSelf(); }

 protected:
  void Start() override { BlockTouch(false); }
};

}  // namespace VedeZerEdodoz
