// Mixing cost of a busy screen: 32 voices into one 10 ms device buffer (480 frames at 48 kHz).
// Clips are at 44.1 kHz with varied pitch so every voice goes through the resampler.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::Mixer;

std::shared_ptr<const AudioClip> Tone(float hz, int channels) {
  const int rate = 44100;
  std::vector<float> samples(static_cast<std::size_t>(rate * channels));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.1f * std::sin(6.2831853f * hz * static_cast<float>(i / channels) / rate);
  return AudioClip::FromSamples("tone", std::move(samples), channels, rate);
}

void BM_Mix32VoicesFor10ms(benchmark::State& state) {
  Mixer mixer;
  auto mono = Tone(440.0f, 1);
  auto stereo = Tone(660.0f, 2);
  for (int i = 0; i < 32; ++i) {
    auto source = mixer.CreateSource();
    mixer.SetClip(source, i % 2 ? stereo : mono);
    mixer.SetLoop(source, true);
    mixer.SetPitch(source, 0.75f + 0.02f * static_cast<float>(i));
    mixer.SetVolume(source, 0.5f);
    mixer.Play(source);
  }
  constexpr int kFrames = 480;
  std::vector<float> out(kFrames * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 32 * kFrames);
}
BENCHMARK(BM_Mix32VoicesFor10ms);

}  // namespace
