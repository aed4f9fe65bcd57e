/*
 * Pairs an effect's name with its clip, so callers can ask for a sound by name.
 */
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace VedeZerEdodoz {

// The shared sound effects.
enum class CommonSound : int { ButtonClick = 0, Error = 1, PencilPick = 2 };

struct AudioPairs {
  CommonSound name = CommonSound::ButtonClick;
  std::shared_ptr<const engine::audio::AudioClip> audioClip;
};

}  // namespace VedeZerEdodoz
