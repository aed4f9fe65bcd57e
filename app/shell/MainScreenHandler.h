#pragma once
// Ordinary on-screen buttons of a home screen: play, settings (behind the parental gate)
// and the maker's other apps (behind the gate too).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class MainScreenHandler : public engine::Component {
 public:
  std::shared_ptr<const engine::audio::AudioClip> playButtonClip;

  void OnClickPlayButton();
  void OnClickSettingsButton();
  void OpenMoreAppLink(int index);

 protected:
  bool WantsUpdates() const override { return false; }
};
