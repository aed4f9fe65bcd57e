#pragma once
// What one balloon or bubble carries: a picture to show and a word to say when it pops.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace PoppingGames::PopTheBalloon {

struct ContentData {
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;
  std::shared_ptr<engine::Sprite> sprite;
  Clip audioClip;
};

}  // namespace PoppingGames::PopTheBalloon
