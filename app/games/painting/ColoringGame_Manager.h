#pragma once
// The tap colouring book: pick a colour from the row of toggles, tap a black part of the
// picture and it fades in with that colour. When the last black part is coloured a
// victory tune plays with the frame's stars and the next picture slides in. Swipes (or
// the arrows) move through thirty pictures in a ring; each picture is its own template,
// loaded when it is shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/gesture/SwipeRecognizer.h"
#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class ColoringGame_ColorTap;

class ColoringGame_Manager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  static constexpr float Offset = 8.0f;     // world units a picture travels when changing
  static constexpr float WaitTime = 0.6f;   // seconds a change lasts
  static constexpr int PrefabCount = 30;    // pictures in the ring

  // --- set on the template
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Color _upperPanelColor = engine::Color::White();
  engine::Color startingColor{1, 0, 0, 1};
  Clip bgMusic, clickSound, leftClickSound, rightClickSound;
  std::vector<Clip> levelComplete;
  engine::Ref<engine::RectTransform> _colorRectTransform;  // every child with an image is a colour toggle
  engine::Ref<engine::Transform> highlight;

  static ColoringGame_Manager* instance() { return Instance().Get(); }
  static inline engine::Color currentColor{1, 0, 0, 1};

  // "/ColoringGame_<index>.prefab".
  static std::string PictureAddress(int index);

  void ButtonAction(int n);
  void ChangeCurrentColor(engine::Color colour);
  void PlayButtonClickSound();
  void OnSwipeAction(const engine::Swipe& finger);
  // A part was tapped; only parts of the picture on show count toward its completion.
  void OnPartTapped(ColoringGame_ColorTap& part);

  int noOfParts() const { return _noOfParts; }
  int noOfPartsColored() const { return _noOfPartsColored; }
  int imageNumber() const { return _imageNumber; }
  bool isClickable() const { return _isClickable; }
  engine::GameObject* spawnedImage() const { return _spawnedImage.Get(); }

  std::string TypeName() const override { return "ColoringGame_Manager"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static engine::Ref<ColoringGame_Manager>& Instance();
  engine::Routine SpawnImage(int dir);
  engine::Routine Victory();
  void ListenToToggles();
  void PlayEffect(const Clip& clip);

  int _noOfParts = 0, _noOfPartsColored = 0, _imageNumber = 0;
  engine::Ref<engine::GameObject> _spawnedImage;
  bool _isClickable = true;
  engine::AssetHandle _operationHandle;
  engine::SwipeRecognizer _swipes;
  engine::Event<const engine::Swipe&>::Id _swipeListener = 0;
};
