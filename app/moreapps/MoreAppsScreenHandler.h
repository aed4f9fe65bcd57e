#pragma once
// Lays out the dedicated more-apps screen: the play button takes the free width beside the
// panel of app buttons, as a square, never taller than half the screen.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace VedeZerEdodoz {

class MoreAppsScreenHandler : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> canvas;
  engine::Ref<engine::RectTransform> moreAppsPanel;
  engine::Ref<engine::RectTransform> playButton;

  std::string TypeName() const override { return "MoreAppsScreenHandler"; }

 protected:
  void Start() override;
};

}  // namespace VedeZerEdodoz
