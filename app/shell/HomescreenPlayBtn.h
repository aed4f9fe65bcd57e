#pragma once
// A home screen's play object that goes straight to the selection scene (for a home
// screen that is a scene of its own); the same tap rule as SelectionScreenPlayButton.
#include <memory>

#include "app/shell/PlayObjectTouch.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class HomescreenPlayBtn : public engine::Component {
 public:
  std::shared_ptr<const engine::audio::AudioClip> _playButtonClip;

  void OnPlay();

 protected:
  void Start() override;
  void Update() override;

 private:
  PlayObjectTouch _touch;
};
