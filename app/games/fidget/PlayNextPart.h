#pragma once
// Switches an object of the scene on a moment after the scene starts (a hint, a second
// act), so a template can stage its parts without code of its own.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayNextPart : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objNext;
  float delaySecond = 1;

  std::string TypeName() const override { return "PlayNextPart"; }
  void StartNextPart();

 protected:
  void Start() override;

 private:
  engine::Routine After(float seconds);
};
