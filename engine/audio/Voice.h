#pragma once
// One play head running over a clip. A source has a main voice (Play) and any number of
// one-shot voices (PlayOneShot); the mixer owns them all and only ever touches them under
// its lock.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

struct Voice {
  std::shared_ptr<const AudioClip> clip;
  // In clip frames, fractional between two samples. Kept as double so a long loop at an
  // odd pitch does not drift audibly, and so 1.2 s of small steps lands on 1.2 s.
  double position = 0.0;
  // One-shot volume scale; the main voice keeps 1 and follows the source's volume.
  float volumeScale = 1.0f;
  bool playing = false;

  // Adds `frames` stereo frames into `out` (interleaved L R), scaled by `gain`, moving
  // `step` clip frames per output frame and interpolating linearly between samples.
  // A non-looping voice stops at the end of its clip; the rest of `out` is left alone.
  void MixInto(float* out, int frames, double step, float gain, bool loop);
  // Moves the play head `clipFrames` on without making sound (muted voices, headless time).
  void Skip(double clipFrames, bool loop);
  double Seconds() const { return clip ? position / clip->SampleRate() : 0.0; }

 private:
  bool Sounding();
};

}  // namespace engine::audio
