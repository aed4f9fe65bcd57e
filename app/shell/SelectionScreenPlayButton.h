#pragma once
// The play object of the selection scene's home layer: a tap on it (see PlayObjectTouch)
// clicks and starts the switch-over to the selection screen, at most once per scene load.
#include <memory>

#include "app/shell/PlayObjectTouch.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class SelectionScreenPlayButton : public engine::Component {
 public:
  std::shared_ptr<const engine::audio::AudioClip> _playButtonClip;
  bool playButtonTapped = false;

  void PlayButtonMethod();
  engine::GameObject* raycastHitGO() const { return _touch.remembered(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  PlayObjectTouch _touch;
};
