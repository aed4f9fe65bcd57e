/*
 * Keeps the panels and the transition circle in step with the chosen tab. TabPosition turns a tab
 * index into the toggle's place among its siblings, and that place picks the entry in both per-tab
 * lists. Choosing or failing only updates the remembered position; pictures and colour change once
 * content is placed.
 */
#include "app/games/physics/SwarmGameSelectionHandler.h"

#include <algorithm>

#include "app/games/common/GameFrame.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"

void SwarmGameSelectionHandler::Awake() {
  if (_transitionPanel) _transitionImage = _transitionPanel->gameObject().GetComponent<engine::Image>();
  if (auto* sounds = SoundManager::Instance()) sounds->PlayBgMusic(bgMusic);
}

void SwarmGameSelectionHandler::Start() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelBackground);
  if (_transitionPanel) _transitionPanel->SetLocalScale({0, 0, 0});
  GameFrame::RenderThroughMainCamera(_canvas.Get());
  if (_contentRect) BindToggles(*_contentRect);
  _prevObject = TabPosition(CurrentTab());
}

// The two numbers differ when the holder has children that are not tabs; with no toggle found, the
// index itself is used.
int SwarmGameSelectionHandler::TabPosition(int index) const {
  engine::Toggle* toggle = TabToggle(index);
  return toggle ? toggle->transform().GetSiblingIndex() : index;
}

void SwarmGameSelectionHandler::OnTabChosen(int index) { _prevObject = TabPosition(index); }

void SwarmGameSelectionHandler::OnTabFailed(int, const std::string&) {
  // The variant on show stays, so its tab is the one last chosen again.
  _prevObject = TabPosition(CurrentTab());
}

engine::Routine SwarmGameSelectionHandler::OnContentPlaced(int, engine::GameObject*) {
  UpdateBackground();
  co_return;
}

void SwarmGameSelectionHandler::UpdateBackground() {
  const int i = TabPosition(CurrentTab());
  // The two lists are checked separately: one too short for this tab leaves only its own part
  // unchanged.
  if (i >= 0 && i < static_cast<int>(_categoryUIInformation.size())) {
    const auto& info = _categoryUIInformation[static_cast<size_t>(i)];
    GameFrame::ChangeUpperPanelImage(info._notificationPanelBackground);
    if (BottomBackground) BottomBackground->SetSprite(info._bottomPanelBackground);
  }
  if (_transitionImage && i >= 0 && i < static_cast<int>(colors.size())) {
    engine::Color c = colors[static_cast<size_t>(i)];
    // Each channel is capped at 1: 0.5 becomes 0.6, but 0.95 becomes 1 and not 1.05.
    engine::Color lighter{std::min(c.r + LIGHTEN, 1.0f), std::min(c.g + LIGHTEN, 1.0f),
                          std::min(c.b + LIGHTEN, 1.0f), 1};
    engine::ui::ColorTo(*_transitionImage, lighter, TRANSITION_NORMAL_DURATION);
  }
}
