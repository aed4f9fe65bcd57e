#pragma once
// The fireworks hub: a row of tabs along the bottom, one fireworks game above it. A tab
// covers the screen with a growing circle in the hub's colour, swaps the game and
// restyles the upper panel, the bottom panel and every tab button for the new tab.
//
// The sparks carry their glow in their pictures. On the tabs `glowingTabs` names, the
// camera's bloom of the additive draws adds a soft halo round the sparks and the trail (not
// the panels or the moon); the camera's own bloom comes back on the other tabs and when the
// hub goes.
#include <vector>

#include "app/games/common/TabHub.h"
#include "app/games/fireworks/LevelData.h"
#include "engine/core/Object.h"
#include "engine/render/gpu/Bloom.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Toggle;
}  // namespace engine

namespace Grundle::Fireworks {

class FireworksSelectionHandler : public TabHub {
 public:
  static constexpr float TRANSITION_FAST_DURATION = 0.25f;  // seconds
  static constexpr engine::Color kNightSky{0.05f, 0.04f, 0.16f, 1};

  // Set in the template.
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Transform> _fireworksParent;  // its first child is the game on show
  engine::Ref<engine::Transform> _contentRect;      // the tabs; each named after its game's template
  engine::Ref<engine::Image> _selectionPanelImg;
  std::vector<engine::Color> _panelColors;  // by tab position in `_contentRect`
  std::vector<LevelData> levelData;         // by tab position in `_contentRect`
  std::vector<engine::Ref<engine::Image>> _allBottomButtonBackground;
  static constexpr engine::gpu::BloomSettings kGlow{0.4f, 0.25f, 1.5f, 4, 1, true};
  std::vector<bool> glowingTabs;  // by tab position: the main camera blooms while it shows
  engine::gpu::BloomSettings glowSettings = kGlow;

  engine::Toggle* CurrentSelectedToggle() const { return _currentSelectedToggle.Get(); }
  int CurrentGameIndex() const { return currentGameindex; }

  // Shows the current tab's panels and icons, and tints the circle in its colour.
  void ChangeBackgrounds();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnTabChosen(int index) override;
  engine::Routine OnContentPlaced(int index, engine::GameObject* content) override;
  void OnTabFailed(int index, const std::string& templateName) override;
  bool PausesAppMusic() const override { return true; }

 private:
  int TabPosition(const engine::Toggle* toggle) const;
  // Blooms the main camera when the current tab glows, else gives it its own bloom back.
  void GlowForTab(size_t tab);

  engine::Ref<engine::Image> _circle;
  engine::Ref<engine::Toggle> _currentSelectedToggle;
  int currentGameindex = 0;

  engine::Ref<engine::Camera> _glowingCamera;
  bool _cameraBloomBefore = false;
  engine::gpu::BloomSettings _cameraBloomSettingsBefore;
};

}  // namespace Grundle::Fireworks
