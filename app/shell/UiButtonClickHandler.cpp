/*
 * Passes both button clicks to the plugin manager; without one they do nothing, and the gate flag
 * stays unchanged.
 */
#include "app/shell/UiButtonClickHandler.h"

#include "app/plugin/PluginManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"

using VedeZerEdodoz::CommonSound;
using VedeZerEdodoz::GameConstants;
using VedeZerEdodoz::GameScene;
using VedeZerEdodoz::PluginManager;

void UiButtonClickHandler::OnClickPlayButton() {
  auto* facade = PluginManager::Instance();
  if (!facade) return;
  facade->PlaySound(_playButtonClip);
  facade->SwitchSceneAndWait(GameScene::SelectionScreen);
}

void UiButtonClickHandler::OnClickSettingsButton() {
  auto* facade = PluginManager::Instance();
  if (!facade) return;
  facade->PlaySound(CommonSound::ButtonClick);
  facade->ShowParentalGate([] {
    // Looked up again because the callback may run long after the click, when the earlier pointer
    // could be stale.
    if (auto* f = PluginManager::Instance()) f->ShowSettings();
  });
  GameConstants::isParentalGateOpen = true;
}
