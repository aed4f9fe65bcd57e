#pragma once
// Every scene change: touches blocked, curtain closes ("SceneEntry"), 0.65 s, the scene
// loads in place of the old one, an interstitial if asked for; then the reveal: curtain
// opens ("SceneExit"), 0.65 s, touches released, the reveal's OnEnd runs.
#include <functional>
#include <memory>

#include "app/plugin/scenes/GameScene.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}

namespace VedeZerEdodoz {

class SceneHandler : public engine::Component {
 public:
  // Actions hung on one reveal: OnStart when the curtain starts opening, OnEnd when it is
  // open and touches are free again.
  struct SceneEvent {
    std::function<void()> OnStart;
    std::function<void()> OnEnd;
  };

  static constexpr float TRANSITION_DURATION = 0.65f;
  // Presented frames after a change of screen (5 s at 60 Hz, the curtain's opening well
  // inside) over which the new screen shows which shader programs it still draws with.
  static constexpr int kShaderReleaseFrames = 300;
  static inline const char* _sceneEntryTrigger = "SceneEntry";
  static inline const char* _sceneExitTrigger = "SceneExit";

  engine::Ref<engine::GameObject> transitionObj;
  engine::Ref<engine::Animator> transitionAnimator;
  bool isShowAd = false;
  // Raised after a scene load that asked for an interstitial (SetIsShowAd(true)); the ads
  // coordinator listens, so the scene switch never has to know who shows ads.
  static engine::Event<>& OnInterstitialWanted();

  void SwitchScene(int sceneNo);
  void SwitchSceneAndWait(int sceneNo);
  std::shared_ptr<SceneEvent> RevealScene();
  void SetIsShowAd(bool val) { isShowAd = val; }
  bool GetIsShowAd() const { return isShowAd; }

 private:
  engine::Routine Cover(int sceneNo, bool autoReveal);
  engine::Routine Uncover(std::shared_ptr<SceneEvent> ev);
  void SetTrigger(const char* trigger);
};

}  // namespace VedeZerEdodoz
