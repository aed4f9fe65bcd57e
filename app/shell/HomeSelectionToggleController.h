#pragma once
// Hands the selection scene over from the home layer (the phone with its play object) to
// the game selection screen: on a first arrival the home layer waits for its play object;
// coming back from a game it is skipped and only the selection screen animates in.
#include <memory>

#include "app/plugin/scenes/SceneHandler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HomeScreenAnimController;
class MarlowbySelectionScreenAnimController;

class HomeSelectionToggleController : public engine::Component {
 public:
  // The first controller created; later ones do not replace it while it lives.
  static HomeSelectionToggleController* instance() { return Instance().Get(); }

  engine::Ref<engine::GameObject> homeScreenGameobject;
  engine::Ref<HomeScreenAnimController> homeScreenAnimControllerScript;
  engine::Ref<MarlowbySelectionScreenAnimController> selectionScreenAnimControllerScript;

  bool initSelScreen = false;      // the home fade has started: the selection screen may begin
  bool disableHomeScreen = false;  // the bottom row has arrived: the home layer may go
  std::shared_ptr<VedeZerEdodoz::SceneHandler::SceneEvent> sceneEvent;

  void PerformAnimMethod();
  // Shows the home layer, or hides it for good (it is destroyed, and its pictures freed).
  void SetHomeScreen(bool val);
  void SetInitSelectionScreen(bool val) { initSelScreen = val; }
  bool GetInitSelectionScreen() const { return initSelScreen; }
  bool GetDIsableHomeScreen() const { return disableHomeScreen; }
  void SetDisableHomeScreen(bool val) { disableHomeScreen = val; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSceneReveal();
  engine::Routine SwitchOver();
  static engine::Ref<HomeSelectionToggleController>& Instance();
  // Whether OnSceneReveal still listens on sceneEvent (a std::function cannot be taken
  // back out of OnEnd, so the added action asks this first).
  std::shared_ptr<bool> _listening;
};
