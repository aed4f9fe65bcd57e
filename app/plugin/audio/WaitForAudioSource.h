#pragma once
// Keeps a routine waiting while an audio source plays (or until it is gone).
#include "engine/audio/AudioSource.h"

namespace VedeZerEdodoz {

class WaitForAudioSource {
 public:
  explicit WaitForAudioSource(engine::AudioSource* source) : mAudioSource(source) {}
  bool keepWaiting() const { return mAudioSource && mAudioSource->isPlaying(); }
  // co_await WaitForAudioSource(src) from a routine.
  bool await_ready() const { return !keepWaiting(); }
  void await_suspend(engine::Routine::Handle h) {
    engine::Ref<engine::AudioSource> src = mAudioSource;
    engine::WaitWhile wait([src] { return src && src->isPlaying(); });
    wait.await_suspend(h);
  }
  void await_resume() const {}

 private:
  engine::Ref<engine::AudioSource> mAudioSource;
};

}  // namespace VedeZerEdodoz
