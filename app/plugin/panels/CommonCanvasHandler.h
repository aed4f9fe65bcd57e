#pragma once
// The plugin's common canvas: every adult panel drops in from above with an overshoot
// while the shared background darkens, and leaves downwards while it clears. Touches
// are blocked while a panel moves.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
}

namespace VedeZerEdodoz {

enum class PanelVisibility : int { Show = 0, Hide = 1 };

class CommonCanvasHandler : public engine::Component {
 public:
  struct VisibilityState {
    engine::Color PanelColor;
    engine::Vec3 StartPos;
    engine::Vec3 EndPos;
  };

  static constexpr float AnimDuration = 0.5f;
  static inline const std::array<VisibilityState, 2> _visibilityStates{{
      {{0, 0, 0, 0.75f}, {0, 1500, 0}, {0, 0, 0}},   // Show
      {{0, 0, 0, 0}, {0, 0, 0}, {0, -1500, 0}},       // Hide
  }};

  static CommonCanvasHandler* Instance() { return InstanceRef().Get(); }

  engine::Ref<engine::Canvas> commonCanvas;
  engine::Ref<engine::GameObject> backgroundPanel;

  // The hidden resting state: the panel's own image clear, parked 1500 below its place.
  void InitPanel(engine::GameObject& targetPanel);
  void SetVisibility(PanelVisibility panelVisibility, engine::GameObject& targetPanel);

 protected:
  void Awake() override { InstanceRef() = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void FollowMainCamera();
  void Settled();
  static engine::Ref<CommonCanvasHandler>& InstanceRef();
  std::uint64_t _sceneLoadedListener = 0;
  // Panels share one dim background and one touch blocker: the dim stays while any panel
  // is shown (the gate hides as the settings drop in), and touches come back only once
  // every panel has stopped moving.
  std::vector<engine::Ref<engine::GameObject>> _shown;
  int _moving = 0;
};

}  // namespace VedeZerEdodoz
