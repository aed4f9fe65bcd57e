#pragma once
// Slides the drawing games' button panels out of the way while a finger draws and back
// when it lifts, so the whole screen is paper.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class UIPanelVisibilityHandler : public engine::Component {
 public:
  static constexpr float DURATION = 0.35f;  // seconds

  struct PanelState {
    engine::Ref<engine::RectTransform> PanelRect;
    float VisiblePos = 0;    // anchored y on screen
    float InvisiblePos = 0;  // anchored y out of sight
  };
  std::vector<PanelState> _panelStates;

  void SetVisibility(bool visible);

  std::string TypeName() const override { return "UIPanelVisibilityHandler"; }

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }
};
