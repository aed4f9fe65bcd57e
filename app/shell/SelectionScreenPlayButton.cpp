/*
 * Polls the touch helper every update and, on the first tap, plays the clip and starts the toggle
 * animation.
 */
#include "app/shell/SelectionScreenPlayButton.h"

#include "app/plugin/PluginManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "app/shell/HomeSelectionToggleController.h"
#include "engine/core/Log.h"

using VedeZerEdodoz::GameConstants;

void SelectionScreenPlayButton::Start() {
  // These flags are static and outlive a scene, so values left by an earlier one are cleared here.
  GameConstants::isSettingPanelOpen = false;
  GameConstants::isParentalGateOpen = false;
  engine::Log::Info("Start");
}

void SelectionScreenPlayButton::Update() {
  if (_touch.Poll()) PlayButtonMethod();
}

void SelectionScreenPlayButton::PlayButtonMethod() {
  if (playButtonTapped) return;
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(_playButtonClip);
  // Set even when no toggle controller exists; later taps then do nothing.
  playButtonTapped = true;
  if (auto* toggle = HomeSelectionToggleController::instance()) toggle->PerformAnimMethod();
}
