#include "app/games/glow/GlowSelectionHandler.h"

#include <memory>

#include "app/games/common/GameFrame.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"

void GlowSelectionHandler::Awake() {
  _contentParent = _glowParent;
  if (_transitionPanel) _transitionPanelImg = _transitionPanel->gameObject().GetComponent<engine::Graphic>();
  if (auto* sounds = SoundManager::Instance()) sounds->PlayBgMusic(bgMusic);
}

void GlowSelectionHandler::Start() {
  GameFrame::ChangeUpperPanelImage(_notifiacationSprite);
  if (_transitionPanel) _transitionPanel->SetLocalScale({0, 0, 0});
  // The tabs and the circle stay a screen overlay, above the glow games' bloom, like the
  // games' own buttons.
  if (_contentRect) BindToggles(*_contentRect);
  _currentSelectedToggle = TabToggle(CurrentTab());
  InitPanel();
  // The frame's upper panel wears the game's colour from the start, not only after a switch.
  UpdatePanelColor();
  prevObject = CurrentSelectedToggleIndex();
}

engine::Color GlowSelectionHandler::GetCurrentPanelColor() const {
  int index = CurrentSelectedToggleIndex();
  if (index < 0 || index >= static_cast<int>(_panelColors.size())) return engine::Color::White();
  return _panelColors[static_cast<std::size_t>(index)];
}

void GlowSelectionHandler::InitPanel() {
  if (_selectionPanelImg) _selectionPanelImg->SetColor(GetCurrentPanelColor());
}

void GlowSelectionHandler::UpdatePanelColor() {
  engine::Color colour = GetCurrentPanelColor();
  if (_transitionPanelImg) _transitionPanelImg->SetColor(colour);
  GameFrame::SetUpperPanelColor(colour);
}

void GlowSelectionHandler::OnTabChosen(int index) {
  _currentSelectedToggle = TabToggle(index);
  prevObject = index;
  // The circle that grows is already the new game's colour.
  if (_transitionPanelImg) _transitionPanelImg->SetColor(GetCurrentPanelColor());
}

engine::Routine GlowSelectionHandler::OnContentPlaced(int, engine::GameObject*) { co_await ChangePanelColors(); }

engine::Routine GlowSelectionHandler::ChangePanelColors() {
  engine::Color colour = GetCurrentPanelColor();
  GameFrame::SetUpperPanelColor(colour);
  auto done = std::make_shared<bool>(false);
  engine::TweenHandle last;
  if (_selectionPanelImg) last = engine::ui::ColorTo(*_selectionPanelImg, colour, TRANSITION_NORMAL_DURATION);
  if (_transitionPanelImg) last = engine::ui::ColorTo(*_transitionPanelImg, colour, TRANSITION_NORMAL_DURATION);
  if (!last) co_return;
  last->OnComplete([done] { *done = true; });
  // A named wait: GCC 12 destroys the captures of a lambda written inside a co_await
  // expression twice.
  engine::WaitUntil wait([done] { return *done; });
  co_await wait;
}

void GlowSelectionHandler::OnTabFailed(int, const std::string&) {
  // The game on show stays, and so do its tab and colours.
  _currentSelectedToggle = TabToggle(CurrentTab());
  prevObject = CurrentTab();
  UpdatePanelColor();
}
