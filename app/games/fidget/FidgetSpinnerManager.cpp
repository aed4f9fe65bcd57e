/*
 * Changes the spinner's look and colour theme in one routine: a button's index goes through
 * ChangeTheSpinner into Change, which grows the circle, swaps picture and theme, then shrinks the
 * circle again. That one index picks the sprite, outline, theme, circle colour and button
 * background, so those lists must keep the same order. `_changing` spans the whole routine and
 * turns further choices away until the circle is back.
 */
#include "app/games/fidget/FidgetSpinnerManager.h"

#include <memory>

#include "app/games/common/GameFrame.h"
#include "app/games/fidget/Fidget_Spinner_Movement.h"
#include "app/games/fidget/OutlinedSpriteRenderer.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ease/Ease.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using VedeZerEdodoz::PluginManager;

void FidgetSpinnerManager::Start() {
  GameFrame::RenderThroughMainCamera(_canvas.Get());
  if (!_backgroundData.empty()) {
    GameFrame::ChangeUpperPanelImage(_backgroundData[0]._notificationPanelBackground);
    GameFrame::SetUpperPanelColor(engine::Color::White());
  }
  engine::Log::Info("Instantiation");
  if (_spinnerSprite.build) spinner = _spinnerSprite.Instantiate(transform().parent());
  Fidget_Spinner_Movement::spinnerNo = 0;
  ShowSpinnerLook(0);
  if (_transitionPanel)
    engine::tween::Scale(*_transitionPanel, 0.5f, timingForScaling)->SetEase(engine::Ease::InQuad);
}

void FidgetSpinnerManager::ShowSpinnerLook(int n) {
  // An index outside the sprites leaves the present look alone: with 5 sprites, 4 is the last one
  // accepted.
  if (!spinner || n < 0 || n >= static_cast<int>(allSprites.size())) return;
  const auto i = static_cast<size_t>(n);
  // A look with no outline of its own passes an empty one, which SetSprite replaces with the full
  // rectangle.
  if (auto* look = spinner->GetComponent<OutlinedSpriteRenderer>())
    look->SetSprite(allSprites[i], i < allOutlines.size() ? allOutlines[i] : std::vector<engine::Vec2>{});
}

void FidgetSpinnerManager::ChangeTheSpinner(int n) {
  // A choice made during a change is dropped, not queued, so two routines never scale the circle
  // at once.
  if (n == prevSelected || _changing) return;
  StartRoutine(Change(n));
}

engine::Routine FidgetSpinnerManager::Change(int n) {
  _changing = true;
  BlockTouch(true);
  if (_transitionPanel)
    engine::tween::Scale(*_transitionPanel, scalingMaxSize, timingForScaling)->SetEase(engine::Ease::InQuad);
  if (auto* facade = PluginManager::Instance()) facade->PlaySound(spinnerChangingSound);
  // Lasts as long as the growth, 0.5 s, so that the swap below happens when the circle should have
  // reached its full size of 60.
  co_await engine::WaitForSeconds{timingForScaling};
  ShowSpinnerLook(n);
  Fidget_Spinner_Movement::spinnerNo = n;
  if (spinner) {
    // The spin is stopped before the rotation is reset, so the new look starts upright and at
    // rest.
    if (auto* movement = spinner->GetComponent<Fidget_Spinner_Movement>()) movement->StopRotation();
    spinner->transform().SetRotation(engine::Quat::Identity());
  }
  ChangeTheBackground(n);
  prevSelected = n;
  // Starts out true when there is no circle: no tween would then set it, and the wait below would
  // hold the touches for good.
  auto shrunk = std::make_shared<bool>(!_transitionPanel);
  if (_transitionPanel)
    engine::tween::Scale(*_transitionPanel, scalingMinSize, timingForScaling)
        ->SetEase(engine::Ease::InQuad)
        ->OnComplete([shrunk] { *shrunk = true; });
  // A named wait: GCC 12 destroys the captures of a lambda inside co_await twice.
  engine::WaitUntil wait([shrunk] { return *shrunk; });
  co_await wait;
  _changing = false;
  BlockTouch(false);
}

void FidgetSpinnerManager::ChangeTheBackground(int n) {
  // A negative index turns into a huge unsigned one and fails both range checks, so it changes
  // nothing.
  const auto i = static_cast<size_t>(n);
  if (transitionpanelImg && i < _transitionPanelColor.size()) transitionpanelImg->SetColor(_transitionPanelColor[i]);
  if (i >= _backgroundData.size()) return;
  const BackgroundData& theme = _backgroundData[i];
  GameFrame::ChangeUpperPanelImage(theme._notificationPanelBackground);
  GameFrame::SetUpperPanelColor(engine::Color::White());  // the picture brings its own colours
  if (_bottomPanelBackground) _bottomPanelBackground->SetSprite(theme._bottomBackgroundImage);
  if (background) background->SetSprite(theme._backgroundImage);
  // Every button gets the theme's plain background first, which also clears the previous
  // highlight; the chosen one is overwritten afterwards.
  for (auto& icon : _iconBackground)
    if (icon) icon->SetSprite(theme._buttonSelectionBackground);
  if (i < _iconBackground.size() && _iconBackground[i]) _iconBackground[i]->SetSprite(highlighter);
}

void FidgetSpinnerManager::BlockTouch(bool on) {
  if (auto* facade = PluginManager::Instance()) facade->BlockTouch(on);
}

void FidgetSpinnerManager::OnDestroy() {
  // The spinner was created under this object's parent, beside it and not below it, so it would
  // outlive the manager without this.
  if (spinner) engine::Destroy(spinner.Get());
  // Gone mid-change (the game closed): the child's touches must come back.
  if (_changing) BlockTouch(false);
}
