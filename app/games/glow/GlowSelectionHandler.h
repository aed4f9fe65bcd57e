#pragma once
// The glow games' hub: one glow game at a time under `_glowParent` and a row of tabs, one
// per game (each tab's object name is its game's template). Choosing a tab grows a circle
// in the game's colour over the screen, swaps the game behind it, turns the panels to the
// new colour and shrinks the circle back to a disc under the tab.
#include <memory>
#include <vector>

#include "app/games/common/TabHub.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class Graphic;
}  // namespace engine

class GlowSelectionHandler : public TabHub {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;
  static constexpr float TRANSITION_FAST_DURATION = 0.25f;  // seconds

  // Set in the template.
  Clip bgMusic;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Transform> _glowParent;  // its first child is the game on show
  engine::Ref<engine::Transform> _contentRect;  // the tab row
  engine::Ref<engine::Graphic> _selectionPanelImg;
  std::vector<engine::Color> _panelColors;  // one per tab, by position
  std::shared_ptr<engine::Sprite> _notifiacationSprite;

  engine::Ref<engine::Graphic> _transitionPanelImg;
  engine::Ref<engine::Toggle> _currentSelectedToggle;
  int prevObject = 0;

  int CurrentSelectedToggleIndex() const { return CurrentTab(); }
  engine::Color GetCurrentPanelColor() const;
  void InitPanel();
  void UpdatePanelColor();

  std::string TypeName() const override { return "GlowSelectionHandler"; }

 protected:
  void Awake() override;
  void Start() override;

  void OnTabChosen(int index) override;
  engine::Routine OnContentPlaced(int index, engine::GameObject* content) override;
  void OnTabFailed(int index, const std::string& templateName) override;
  bool PausesAppMusic() const override { return true; }

 private:
  engine::Routine ChangePanelColors();
};
