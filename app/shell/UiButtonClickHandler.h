#pragma once
// The home screen's play and settings buttons as plain interface buttons; the settings
// button marks the parental gate open so the play objects ignore touches meanwhile.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class UiButtonClickHandler : public engine::Component {
 public:
  std::shared_ptr<const engine::audio::AudioClip> _playButtonClip;

  void OnClickPlayButton();
  void OnClickSettingsButton();

 protected:
  bool WantsUpdates() const override { return false; }
};
