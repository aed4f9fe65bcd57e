#pragma once
// A ball's own voice: a hard knock on a slope goes "bonk". Soft landings, and knocks on
// anything that is not a slope (walls, other balls), stay quiet so a pile settling down
// does not chatter.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

class BallHandler : public engine::Component {
 public:
  static constexpr float MIN_FORCE_MAGNITUDE = 10;  // contact speed, units/s
  static constexpr float TOP_MAGNITUDE = 25.0f;
  static constexpr const char* SLOPE_TAG = "Slop";

  std::shared_ptr<const engine::audio::AudioClip> _ballDropAudioClip;  // set in the template

 protected:
  void Awake() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Ref<engine::AudioSource> _ballDropAudioSource;
};
