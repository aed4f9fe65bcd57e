/*
 * Restyles the frame, panels, circle and camera for the chosen fireworks tab, while TabHub runs
 * the switch itself. OnTabChosen records the toggle, OnContentPlaced applies its styling once the
 * new game is in place, and OnTabFailed puts the record back. ChangeBackgrounds turns that toggle
 * into its position under `_contentRect`, which indexes the level data, circle colours and glow
 * flags.
 */
#include "app/games/fireworks/FireworksSelectionHandler.h"

#include "app/games/common/GameFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"

namespace Grundle::Fireworks {

void FireworksSelectionHandler::Awake() {
  _contentParent = _fireworksParent;
  growDuration = shrinkDuration = TRANSITION_NORMAL_DURATION;
  if (_transitionPanel) _circle = _transitionPanel->gameObject().GetComponent<engine::Image>();
}

void FireworksSelectionHandler::Start() {
  if (_transitionPanel) _transitionPanel->SetLocalScale({0, 0, 0});
  GameFrame::RenderThroughMainCamera(_canvas.Get());
  GameFrame::SetBgColor(kNightSky);
  if (_contentRect) BindToggles(*_contentRect);
  // Read after BindToggles, which settles which tab is current.
  _currentSelectedToggle = TabToggle(CurrentTab());
  ChangeBackgrounds();
}

void FireworksSelectionHandler::GlowForTab(size_t tab) {
  bool glow = tab < glowingTabs.size() && glowingTabs[tab];
  if (!glow) {
    // Only a camera this hub has altered is restored; letting go of it makes the next glowing tab
    // save the settings afresh.
    if (_glowingCamera) {
      _glowingCamera->bloomEnabled = _cameraBloomBefore;
      _glowingCamera->bloom = _cameraBloomSettingsBefore;
      _glowingCamera.Reset();
    }
    return;
  }
  engine::Camera* camera = engine::Camera::main();
  // Saving a second time from the same camera would record the glow as its own bloom and lose the
  // real settings.
  if (!camera || camera == _glowingCamera.Get()) return;
  _glowingCamera = camera;
  _cameraBloomBefore = camera->bloomEnabled;
  _cameraBloomSettingsBefore = camera->bloom;
  camera->bloomEnabled = true;
  camera->bloom = glowSettings;
}

void FireworksSelectionHandler::OnDestroy() {
  GlowForTab(glowingTabs.size());  // no tab: the camera's own bloom
  TabHub::OnDestroy();
}

// Counts every child, while BindToggles numbers only active children with a toggle, so the two can
// differ: behind one inactive child, tab 0 is at position 1. A null or unknown toggle gives 0.
int FireworksSelectionHandler::TabPosition(const engine::Toggle* toggle) const {
  if (!toggle || !_contentRect) return 0;
  int position = 0;
  for (engine::Transform* child : _contentRect->children()) {
    if (child == &toggle->transform()) return position;
    ++position;
  }
  return 0;
}

void FireworksSelectionHandler::ChangeBackgrounds() {
  currentGameindex = TabPosition(_currentSelectedToggle.Get());
  const auto i = static_cast<size_t>(currentGameindex);
  if (i < levelData.size()) {
    GameFrame::ChangeUpperPanelImage(levelData[i]._notificationPanelImage);
    if (_selectionPanelImg) _selectionPanelImg->SetSprite(levelData[i]._bottomPanelImage);
    for (const auto& background : _allBottomButtonBackground)
      if (background) background->SetSprite(levelData[i]._iconImage);
  }
  if (_circle && i < _panelColors.size())
    engine::ui::ColorTo(*_circle, _panelColors[i], TRANSITION_NORMAL_DURATION);
  GlowForTab(i);
}

void FireworksSelectionHandler::OnTabChosen(int index) { _currentSelectedToggle = TabToggle(index); }

engine::Routine FireworksSelectionHandler::OnContentPlaced(int, engine::GameObject*) {
  // Each game dresses the sky on its own start (the star trail wants it black).
  GameFrame::SetBgColor(kNightSky);
  ChangeBackgrounds();
  co_return;
}

void FireworksSelectionHandler::OnTabFailed(int, const std::string&) {
  // The hub has already made the previous tab current again, so this drops the toggle recorded by
  // OnTabChosen.
  _currentSelectedToggle = TabToggle(CurrentTab());
}

}  // namespace Grundle::Fireworks
