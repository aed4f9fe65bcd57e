#include "app/plugin/scenes/SceneHandler.h"

#include "app/plugin/Log.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/scenes/SceneTransitionEventHandler.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/Device.h"
#include "engine/ui/TextAtlas.h"

namespace VedeZerEdodoz {

engine::Event<>& SceneHandler::OnInterstitialWanted() {
  static engine::Event<> event;
  return event;
}

void SceneHandler::SetTrigger(const char* trigger) {
  if (transitionAnimator) transitionAnimator->SetTrigger(trigger);
}

void SceneHandler::SwitchScene(int sceneNo) { StartRoutine(Cover(sceneNo, true)); }

// For scenes with work left after loading: GameScreenHandler::LoadGame, for one, calls the reveal
// itself once the game's template is in.
void SceneHandler::SwitchSceneAndWait(int sceneNo) { StartRoutine(Cover(sceneNo, false)); }

engine::Routine SceneHandler::Cover(int sceneNo, bool autoReveal) {
  if (auto* facade = PluginManager::Instance()) facade->BlockTouch(true);
  if (transitionObj) transitionObj->SetActive(true);
  // The flags still hold the last closing's news until this closing's first event; the
  // wait below must hear this curtain's half-close, not that one.
  SceneTransitionEventHandler::isHalfTransitionDone = false;
  SceneTransitionEventHandler::IsLoadAnimationComplete = false;
  SetTrigger(_sceneEntryTrigger);
  co_await engine::WaitUntil([] { return SceneTransitionEventHandler::isHalfTransitionDone; });
  co_await engine::WaitForSeconds(TRANSITION_DURATION);
  auto load = engine::SceneManager::LoadSceneAsync(sceneNo);
  co_await engine::WaitFor(*load);
  Log::Print("Scene Loaded.");
  // The screen before is gone with every picture and sound only it held; its letters go
  // too (the new screen's are drawn again on its first frame).
  engine::ui::TextAtlas::Shared().Clear();
  if (auto* catalog = engine::World::Current().FindSystem<engine::AssetCatalog>()) catalog->UnloadUnusedAssets();
  // So do the shader programs that the new screen does not draw with once it is uncovered,
  // and what the screen before's largest frames grew in the frame recorder.
  if (auto* device = engine::RenderSystem::CurrentDevice()) {
    device->ReleaseShadersUnusedOver(kShaderReleaseFrames);
    device->ReleaseFrameCapacity();
  }
  if (isShowAd) {
    engine::Log::Info("Show intestiatial ads ");
    OnInterstitialWanted().Invoke();
    isShowAd = false;
  }
  if (autoReveal) {
    engine::Log::Info("Auto Reveal");
    RevealScene();
  }
}

// The event is shared with the routine, which keeps it alive even if the caller drops it. Attach
// actions right after the call: each is looked up at the moment it is due, and one added later
// does not run.
std::shared_ptr<SceneHandler::SceneEvent> SceneHandler::RevealScene() {
  engine::Log::Info("+++++++++++++++++ Reveal Scene ++++++++++++++++++++++++");
  auto ev = std::make_shared<SceneEvent>();
  StartRoutine(Uncover(ev));
  return ev;
}

engine::Routine SceneHandler::Uncover(std::shared_ptr<SceneEvent> ev) {
  // Loading starts after the half-close, so a quick load can get here while the curtain is still
  // closing; the exit trigger must wait for the full close.
  co_await engine::WaitUntil([] { return SceneTransitionEventHandler::IsLoadAnimationComplete; });
  SetTrigger(_sceneExitTrigger);
  if (ev->OnStart) ev->OnStart();
  co_await engine::WaitForSeconds(TRANSITION_DURATION);
  if (auto* facade = PluginManager::Instance()) facade->BlockTouch(false);
  if (ev->OnEnd) ev->OnEnd();
}

// The names must match those in the clip exactly; false means the event was not handled here.
bool SceneTransitionEventHandler::OnAnimationEvent(const std::string& function) {
  if (function == "OnLoadingAnimationStart") OnLoadingAnimationStart();
  else if (function == "HalfCloseAnimationDone") HalfCloseAnimationDone();
  else if (function == "OnLoadingAnimationComplete") OnLoadingAnimationComplete();
  else return false;
  return true;
}

void SceneTransitionAnimHandler::DisableTouch() {
  if (auto* facade = PluginManager::Instance()) facade->BlockTouch(true);
}

void SceneTransitionAnimHandler::EnableTouch() {
  engine::Log::Info("Idhar Aaya kya");
  if (auto* facade = PluginManager::Instance()) facade->BlockTouch(false);
}

bool SceneTransitionAnimHandler::OnAnimationEvent(const std::string& function) {
  if (function == "DisableTouch") DisableTouch();
  else if (function == "EnableTouch") EnableTouch();
  else return false;
  return true;
}

}  // namespace VedeZerEdodoz
