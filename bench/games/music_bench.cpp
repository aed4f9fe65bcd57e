// How long a toddler waits for a key's note: from the touch reaching the key to the first
// audible sample leaving the sound card. The touch goes through the key's handler, the app's
// sound player and the mixer as in the game; the device side is the mixer's own pull of one
// buffer. The figure adds what no machine can shorten: a full buffer period waiting for the
// device's next pull (the worst case) and the buffer's own playout.
//
//   latency_ms = input frame wait (a whole frame at worst, half on average) + handling
//                + position of the first audible sample in the pulled buffer
//                + one buffer period (waiting) + one buffer period (playout)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/games/music/MusicalInstrumentKeyHandler.h"
#include "app/plugin/audio/SoundManager.h"
#include "content/games/music/MusicLooks.h"
#include "content/templates/plugin/PluginObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixFormat.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEventData.h"

namespace {

constexpr int kDeviceBufferFrames = engine::audio::AudioDevice::kRequestedBufferFrames;
// A touch is read at the start of the next 60 fps frame: up to a frame's wait before the
// key hears it (half of one on average).
constexpr double kFrameMs = 1000.0 / 60;
constexpr float kAudible = 1e-3f;  // -60 dBFS

void BM_PianoKeyToFirstAudibleSample(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / "wendrix-music-bench";
  fs::remove_all(data);
  auto folders = std::make_unique<engine::platform::AppFolders>(WENDRIX_ASSET_DIR);
  folders->SetPersistentDataPath(data);
  engine::platform::Services::Install(std::move(folders));
  engine::PlayerPrefs::Reopen();
  engine::testing::TestWorld tw;
  engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
  catalog.LoadManifest(WENDRIX_ASSET_DIR);
  tw.world().Instantiate(content::templates::BuildPluginObject, nullptr);
  tw.Step(10);
  auto* key = engine::GameObject::Create("Key_60")->AddComponent<MusicalInstrumentKeyHandler>();
  key->_noteAudioClip = catalog.LoadNow<engine::audio::AudioClip>(content::games::music::NoteAddress("Piano", 60));
  if (!key->_noteAudioClip) {
    state.SkipWithError("the piano's notes are not baked");
    return;
  }
  tw.Step();

  engine::audio::Mixer& mixer = engine::audio::Mixer::Shared();
  std::vector<float> buffer(kDeviceBufferFrames * engine::audio::kOutputChannels);
  engine::PointerEventData finger;
  double worstMs = 0, totalMs = 0;
  std::vector<double> worstCases;  // per touch, with a whole frame of input wait
  int runs = 0;
  for (auto _ : state) {
    mixer.StopAll();
    const auto touched = std::chrono::steady_clock::now();
    key->OnPointerDown(finger);
    mixer.Mix(buffer.data(), kDeviceBufferFrames);
    const auto mixed = std::chrono::steady_clock::now();
    int first = -1;
    for (int i = 0; i < kDeviceBufferFrames && first < 0; ++i)
      if (std::fabs(buffer[static_cast<size_t>(i) * 2]) > kAudible) first = i;
    key->OnPointerUp(finger);
    if (first < 0) {
      state.SkipWithError("the note was not heard in the first buffer");
      break;
    }
    const double handlingMs = std::chrono::duration<double, std::milli>(mixed - touched).count();
    const double periodMs = 1000.0 * kDeviceBufferFrames / engine::audio::kOutputRate;
    const double latencyMs = handlingMs + 1000.0 * first / engine::audio::kOutputRate + 2 * periodMs;
    worstMs = std::max(worstMs, latencyMs + kFrameMs);
    totalMs += latencyMs + kFrameMs / 2;
    worstCases.push_back(latencyMs + kFrameMs);
    ++runs;
  }
  if (runs > 0) {
    state.counters["latency_ms"] = totalMs / runs;
    // The very worst touch is wherever the machine happened to preempt us; the 99th
    // percentile is what a child meets.
    std::sort(worstCases.begin(), worstCases.end());
    state.counters["p99_worst_latency_ms"] = worstCases[worstCases.size() * 99 / 100];
    state.counters["max_latency_ms"] = worstMs;
  }
  mixer.StopAll();
  engine::platform::Services::Reset();
  fs::remove_all(data);
}
BENCHMARK(BM_PianoKeyToFirstAudibleSample)->Unit(benchmark::kMicrosecond);

}  // namespace
