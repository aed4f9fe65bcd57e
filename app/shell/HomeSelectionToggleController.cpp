/*
 * Decides at scene start whether the home layer stays or goes, and later runs the change to the
 * selection screen. SwitchOver is a chain of two polled flags: the home fade raises initSelScreen,
 * which starts the selection animation, and that animation's bottom row raises disableHomeScreen,
 * which removes the home layer and arms the incoming call. When the home layer is skipped, the end
 * of the scene reveal starts the selection animation instead.
 */
#include "app/shell/HomeSelectionToggleController.h"

#include "app/plugin/PluginManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "app/shell/HomeScreenAnimController.h"
#include "app/shell/MarlowbySelectionScreenAnimController.h"
#include "app/shell/ReceivedCallingManager.h"
#include "app/shell/SelectionScreenHandler.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using VedeZerEdodoz::GameConstants;
using VedeZerEdodoz::PluginManager;

engine::Ref<HomeSelectionToggleController>& HomeSelectionToggleController::Instance() {
  static engine::Ref<HomeSelectionToggleController> ref;
  return ref;
}

void HomeSelectionToggleController::Awake() {
  if (!Instance()) Instance() = this;
}

void HomeSelectionToggleController::OnDestroy() {
  // Only the registered controller may empty the slot; a second one being destroyed leaves the
  // first in place.
  if (Instance().Get() == this) Instance().Reset();
}

void HomeSelectionToggleController::OnEnable() {
  auto* facade = PluginManager::Instance();
  if (!facade) return;
  sceneEvent = facade->RevealScene();
  _listening = std::make_shared<bool>(true);
  std::weak_ptr<bool> listening = _listening;
  engine::Ref<HomeSelectionToggleController> self = this;
  // The action already stored in OnEnd is wrapped rather than replaced, and it runs before ours.
  auto before = std::move(sceneEvent->OnEnd);
  sceneEvent->OnEnd = [before, listening, self] {
    if (before) before();
    // The lock fails once OnDisable has dropped the flag. Each OnEnable makes a new flag, so a
    // wrapper left from an earlier enable stays silent and the reveal is not handled twice.
    auto on = listening.lock();
    if (on && *on && self) self->OnSceneReveal();
  };
}

void HomeSelectionToggleController::OnDisable() {
  if (_listening) *_listening = false;
  _listening.reset();
}

void HomeSelectionToggleController::Start() {
  auto* call = ReceivedCallingManager::instance();
  if (GameConstants::isShowHomeScreen) {
    SetHomeScreen(true);
    if (call) call->doRecieveCall = false;
  } else {
    SetHomeScreen(false);
    // Calls may come only while the selection screen is in use, so the countdown stays off as long
    // as the home layer shows.
    if (call) call->doRecieveCall = true;
  }
  if (call) call->currentRecieveCallTimer = ReceivedCallingManager::defaultRecieveCallTimer;
}

void HomeSelectionToggleController::SetHomeScreen(bool val) {
  if (!homeScreenGameobject) return;
  if (val) {
    homeScreenGameobject->SetActive(true);
    return;
  }
  // Hidden for good: the way back to it loads the scene again, so the layer goes now
  // with the pictures only it shows (the phone, its sky, the play button).
  homeScreenGameobject->SetActive(false);
  engine::Destroy(homeScreenGameobject.Get());
}

void HomeSelectionToggleController::OnSceneReveal() {
  engine::Log::Info(std::string("IsShowHomeScreen : ") +
                    (GameConstants::isShowHomeScreen ? "True" : "False"));
  // On a first arrival the play object starts the animation through PerformAnimMethod, so the
  // reveal must not start it too.
  if (GameConstants::isShowHomeScreen) return;
  engine::Log::Info("Perform only Selection screen Anim when back from game scene ");
  if (selectionScreenAnimControllerScript) selectionScreenAnimControllerScript->PerformAnim(2);
  if (auto* selection = SelectionScreenHandler::instance()) selection->RateUsLogic();
}

void HomeSelectionToggleController::PerformAnimMethod() { StartRoutine(SwitchOver()); }

engine::Routine HomeSelectionToggleController::SwitchOver() {
  if (homeScreenAnimControllerScript) homeScreenAnimControllerScript->PerformAnim();
  co_await engine::WaitUntil([this] { return initSelScreen; });
  if (selectionScreenAnimControllerScript) selectionScreenAnimControllerScript->PerformAnim(1.5f);
  // The home layer stays until the bottom panel has finished its slide; removing it sooner would
  // cut off its zoom and fade.
  co_await engine::WaitUntil([this] { return disableHomeScreen; });
  SetHomeScreen(false);
  if (auto* call = ReceivedCallingManager::instance()) {
    call->doRecieveCall = true;
    call->currentRecieveCallTimer = ReceivedCallingManager::defaultRecieveCallTimer;
  }
}
