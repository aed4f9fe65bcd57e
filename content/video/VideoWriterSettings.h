#pragma once
// What the baked film looks like. Sizes must be even: yuv420p stores colour at half size.

namespace content::video {

struct VideoWriterSettings {
  int width = 540;     // pixels
  int height = 960;    // pixels; portrait is fine
  int frameRate = 30;  // frames per second, every frame lasts exactly 1 / frameRate
  bool withAudio = false;
  int audioSampleRate = 48000;  // frames per second of the stereo PCM given to WriteAudio
  // x264 constant rate factor: lower is better and larger, 18 is visually lossless. The
  // MPEG-4 part 2 fallback maps it onto its quantiser.
  int quality = 20;
};

}  // namespace content::video
