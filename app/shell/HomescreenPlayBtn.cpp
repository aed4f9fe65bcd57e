/*
 * Polls the touch rule each frame and, on a valid tap, plays the clip and switches to the
 * selection scene.
 */
#include "app/shell/HomescreenPlayBtn.h"

#include "app/plugin/PluginManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/core/Log.h"

using VedeZerEdodoz::GameConstants;
using VedeZerEdodoz::GameScene;

void HomescreenPlayBtn::Start() {
  // Poll refuses touches while either flag is set, so a value left over from before would keep the
  // play object dead.
  GameConstants::isSettingPanelOpen = false;
  GameConstants::isParentalGateOpen = false;
  engine::Log::Info("Start");
}

void HomescreenPlayBtn::Update() {
  if (_touch.Poll()) OnPlay();
}

void HomescreenPlayBtn::OnPlay() {
  auto* facade = VedeZerEdodoz::PluginManager::Instance();
  if (!facade) return;
  facade->PlaySound(_playButtonClip);
  facade->SwitchSceneAndWait(GameScene::SelectionScreen);
}
