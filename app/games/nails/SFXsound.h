#pragma once
// The salon's sound effects: one player kept across scenes (a second one removes itself),
// playing clips from "Sounds/" by name while the stored preference "SfxPref" is "On".
// Nothing in the app stores that preference, so until something does, sfxOnByDefault
// stands in for it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

class SFXsound : public engine::Component {
 public:
  static constexpr const char* kPrefKey = "SfxPref";
  static engine::Ref<SFXsound> instance;

  // Whether effects play while "SfxPref" has never been stored (the build's choice).
  bool sfxOnByDefault = true;
  engine::Ref<engine::AudioSource> audioSource;

  static void PlaySound(const std::string& name);
  static bool EffectsOn();
  std::string TypeName() const override { return "SFXsound"; }

 protected:
  void Start() override;
  void OnDestroy() override;
};
