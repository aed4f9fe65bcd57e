#pragma once
// A film drawn frame by frame with cairo, with an optional sound track.
#include <cairo.h>

#include <functional>
#include <vector>

#include "content/video/VideoWriterSettings.h"

namespace content::bake {

struct VideoSpec {
  content::video::VideoWriterSettings settings;  // size, frame rate, sound rate
  int frameCount = 0;
  // Draws picture `frame` (0-based) onto a cleared width x height canvas.
  std::function<void(cairo_t* cr, int frame, int width, int height)> drawFrame;
  // Interleaved stereo samples at settings.audioSampleRate; used when settings.withAudio.
  std::function<std::vector<float>()> stereoSound;
};

}  // namespace content::bake
