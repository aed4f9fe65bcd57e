#pragma once
// On each finger: a press on its nail, while the whole hand is shown, picks that nail.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class DetectClick : public engine::Component {
 public:
  static int nail_Index;
  static engine::Ref<engine::Transform> nail_Transform;
  static engine::Event<> OnNailClick;

  int index = 0;  // 0 thumb .. 4 pinky

  std::string TypeName() const override { return "DetectClick"; }

 protected:
  void OnEnable() override;
  void Update() override;
};
