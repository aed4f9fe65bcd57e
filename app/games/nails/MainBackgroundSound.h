#pragma once
// The salon's music player: kept across scenes, and only the first one stays.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MainBackgroundSound : public engine::Component {
 public:
  static engine::Ref<MainBackgroundSound> instance;
  std::string TypeName() const override { return "MainBackgroundSound"; }

 protected:
  void Start() override;
  void OnDestroy() override;
};
