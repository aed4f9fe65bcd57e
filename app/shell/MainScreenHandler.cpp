/*
 * Handlers for the home screen's buttons, each doing nothing when there is no PluginManager. Play
 * switches scenes directly, while settings and links are handed to the parental gate as actions to
 * run later.
 */
#include "app/shell/MainScreenHandler.h"

#include "app/moreapps/MoreAppsLinkGenerator.h"
#include "app/plugin/PluginManager.h"
#include "engine/platform/Services.h"

using VedeZerEdodoz::CommonSound;
using VedeZerEdodoz::GameScene;
using VedeZerEdodoz::PluginManager;

void MainScreenHandler::OnClickPlayButton() {
  auto* facade = PluginManager::Instance();
  if (!facade) return;
  facade->PlaySound(playButtonClip);
  facade->SwitchSceneAndWait(GameScene::SelectionScreen);
}

void MainScreenHandler::OnClickSettingsButton() {
  auto* facade = PluginManager::Instance();
  if (!facade) return;
  facade->PlaySound(CommonSound::ButtonClick);
  facade->ShowParentalGate([] {
    // The action runs when the gate calls it, so it looks the manager up again instead of keeping
    // the earlier pointer.
    if (auto* f = PluginManager::Instance()) f->ShowSettings();
  });
}

void MainScreenHandler::OpenMoreAppLink(int index) {
  auto* facade = PluginManager::Instance();
  if (!facade) return;
  facade->ShowParentalGate([index] {
    std::string link = VedeZerEdodoz::MoreAppsLinkGenerator::GetMoreAppLink(index);
    if (!link.empty()) engine::platform::Services::Opener().Open(link);
  });
}
