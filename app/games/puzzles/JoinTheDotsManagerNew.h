#pragma once
// Join the dots: the dots of a picture fly out from its centre, then the child drags a
// finger from the current dot to the next, which pulses. Each connection shows that piece
// of the outline and plays the next cheer; a rubber band follows the finger and one stroke
// may run on through several dots. The last connection shows the finished picture, and
// 1.5 s after the stars the next of the 21 pictures flies in. Arrow buttons step through
// the pictures.
//
// The finger is a small trigger body that follows the pointer on physics steps, so the
// dots are found by the physics contacts of the last step, as any 2D game finds them.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

class JoinTheDotsManagerNew : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  static constexpr const char* Path = "JoinTheDotsPrefabs/";
  static constexpr int TOTAL = 21;
  static constexpr float DesriredScale = 0.8f;
  static constexpr float kBandWidth = 0.1f;
  static constexpr float kDimmedAlpha = 0.5f;
  static constexpr float kPulseGrowth = 0.2f;
  static constexpr float kPulseSeconds = 0.4f;
  static constexpr float kCelebrationSeconds = 1.5f;

  // --- set on the game's template
  Clip bgMusic;
  std::vector<Clip> victorySounds;
  std::vector<Clip> _correctAnsSounds;
  std::shared_ptr<engine::Sprite> _notificationPanelImage;
  engine::Ref<engine::Transform> parent;
  engine::ObjectTemplate touchPrefab;         // the finger marker: a trigger body
  engine::ObjectTemplate lineRendererPrefab;  // the rubber band: a two-point line
  engine::Ref<engine::Canvas> canvas;

  // --- the template's arrow buttons
  void ChangeTheObject(int n);

  // --- state, for tests
  int gameCounter = 1;
  int counter = 0;
  int count = 0;
  int counterForSound = 0;
  bool isClickable = false;
  float dotScale = 1;
  engine::Vec3 Full_SCALE{DesriredScale, DesriredScale, DesriredScale};
  engine::GameObject* patternObj() const { return _patternObj.Get(); }
  engine::GameObject* currentTouchObj() const { return _currentTouchObj.Get(); }
  engine::GameObject* currentSourcePoint() const { return _currentSourcePoint.Get(); }
  engine::GameObject* currentLineRenderer() const { return _currentLineRenderer.Get(); }
  const std::vector<engine::Ref<engine::GameObject>>& dots() const { return _dots; }
  const std::vector<engine::Ref<engine::GameObject>>& ansLineRenderers() const { return _ansLineRenderers; }

  // The next picture number after a step of `n` from `current`: past 21 gives 1, at or
  // below 0 gives 21.
  static int Wrap(int current, int n, int total = TOTAL);
  // The scale that keeps a picture whose rightmost part lies at `xmax` on a screen of
  // half width `halfWidth`.
  static float FitScale(float xmax, float halfWidth);

  std::string TypeName() const override { return "JoinTheDotsManagerNew"; }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // Loads a picture template by key; the plugin's loader in the app.
  virtual engine::AssetHandle LoadTemplate(const std::string& key);

  // --- where the older variant differs
  virtual int PictureCount() const { return TOTAL; }
  virtual bool AcceptsTouches() const { return isClickable; }
  virtual void ShowUpperPanel();
  virtual void OnPictureInstantiated() {}
  virtual void AdvanceAfterFinish();
  virtual void PlayVictory();
  virtual void PlayConnectionSound();
  virtual void LogFit(float xmax, float halfWidth, float scale) {}
  virtual void LogReleaseMemory();
  virtual void LogRelease();
  virtual void LogConnection();
  virtual bool ReleaseMayConnect() const;

  void SetUpPicture();

 private:
  void ResetPicture();
  void ReleasePicture();
  engine::Routine LoadPicture();
  void PlacePicture(const engine::ObjectTemplate& picture);
  void FitToScreen();
  void FlyDotsIn();
  void OnFlyInComplete();
  engine::Routine Pulse(engine::Ref<engine::GameObject> dot);
  void StartPulse(int index);
  void StopPulse();
  void FingerDown(engine::Vec3 screen);
  void FingerUp();
  void MakeBand(engine::GameObject& dot);
  void FollowPointer(engine::Vec3 world);
  void MakeConnection();
  void FinishPicture();
  engine::Routine Celebrate();
  bool MarkerTouches(const engine::GameObject* dot) const;
  engine::GameObject* Dot(int index) const;
  static engine::Vec3 PointerWorld();

  engine::Ref<engine::GameObject> _patternObj;
  engine::Ref<engine::Transform> patternObjParent;
  std::vector<engine::Ref<engine::GameObject>> _dots;
  std::vector<engine::Ref<engine::GameObject>> _ansLineRenderers;
  engine::Ref<engine::GameObject> _currentTouchObj;
  engine::Ref<engine::GameObject> _currentSourcePoint;
  engine::Ref<engine::GameObject> _currentLineRenderer;
  engine::RoutineHandle animatationDot;
  engine::TweenHandle tween;
  engine::TweenHandle _flyIn;
  engine::AssetHandle _operationHandle;
};
