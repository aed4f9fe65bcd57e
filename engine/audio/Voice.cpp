#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::audio {
namespace {

// Tiny tolerance so a clip stepped in many small pieces still ends when the summed time
// reaches its length, despite rounding in the sum.
constexpr double kEndSlackFrames = 1e-6;

// Puts the head back inside the clip. Returns false when a non-looping voice is done.
bool Wrap(double& position, double length, bool loop) {
  if (position < length - kEndSlackFrames) return true;
  if (!loop) return false;
  position = std::fmod(position, length);
  if (position >= length - kEndSlackFrames) position = 0.0;
  return true;
}

// Sample is float (full scale 1) or std::int16_t (full scale 32768, folded into the gain).
template <int Channels, typename Sample>
void MixFrames(Voice& v, const Sample* s, float* out, int frames, double step, float gain, bool loop) {
  const std::int64_t length = v.clip->Frames();
  const double lengthD = static_cast<double>(length);
  double pos = v.position;
  for (int k = 0; k < frames; ++k) {
    auto i0 = std::min(static_cast<std::int64_t>(pos), length - 1);
    std::int64_t i1 = i0 + 1;
    if (i1 >= length) i1 = loop ? 0 : length - 1;
    auto frac = static_cast<float>(pos - static_cast<double>(i0));
    const Sample* a = s + i0 * Channels;
    const Sample* b = s + i1 * Channels;
    auto a0 = static_cast<float>(a[0]), b0 = static_cast<float>(b[0]);
    float left = a0 + (b0 - a0) * frac;
    float right = left;
    if constexpr (Channels == 2) {
      auto a1 = static_cast<float>(a[1]), b1 = static_cast<float>(b[1]);
      right = a1 + (b1 - a1) * frac;
    }
    out[2 * k] += left * gain;
    out[2 * k + 1] += right * gain;
    pos += step;
    if (!Wrap(pos, lengthD, loop)) {
      v.playing = false;
      pos = 0.0;
      break;
    }
  }
  v.position = pos;
}

}  // namespace

bool Voice::Sounding() {
  // An empty clip has nothing to interpolate between; it ends the moment it starts.
  if (playing && (!clip || clip->Frames() == 0)) playing = false;
  return playing;
}

void Voice::MixInto(float* out, int frames, double step, float gain, bool loop) {
  if (!Sounding()) return;
  if (gain == 0.0f) {
    Skip(step * frames, loop);
    return;
  }
  auto pcm16 = clip->Pcm16Samples();
  bool stereo = clip->Channels() == 2;
  if (!pcm16.empty()) {
    float g = gain / 32768.0f;
    if (stereo)
      MixFrames<2>(*this, pcm16.data(), out, frames, step, g, loop);
    else
      MixFrames<1>(*this, pcm16.data(), out, frames, step, g, loop);
    return;
  }
  const float* samples = clip->FloatSamples().data();
  if (stereo)
    MixFrames<2>(*this, samples, out, frames, step, gain, loop);
  else
    MixFrames<1>(*this, samples, out, frames, step, gain, loop);
}

void Voice::Skip(double clipFrames, bool loop) {
  if (!Sounding()) return;
  position += clipFrames;
  if (!Wrap(position, static_cast<double>(clip->Frames()), loop)) {
    playing = false;
    position = 0.0;
  }
}

}  // namespace engine::audio
