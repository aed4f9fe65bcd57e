// The popping toys played for a minute of game time on the engine alone (no drawing):
// the CPU of one frame of the game's own components, and the number of live objects over
// the minute, which stays bounded because everything that leaves the screen is destroyed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/AppRunState.h"
#include "app/games/popping/balloons/ObjectClickHandler.h"
#include "app/games/popping/jelly/JellyPopping.h"
#include "app/games/popping/popit/PopHandler.h"
#include "content/Boot.h"
#include "content/games/popping/templates/JellyPoppingTemplate.h"
#include "content/games/popping/templates/PopItTemplate.h"
#include "content/games/popping/templates/PoppingHubTemplate.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullDevice.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEventData.h"

namespace {

using namespace engine;
namespace t = content::templates::popping;

// Plays a game from a fresh world for a fixed number of frames, with scripted touches, and reports
// frame times and object counts as counters. Each benchmark describes its game as a Play: how to
// build it, how often to touch it and what a touch does. RunMinute builds the world, runs the
// touches between steps and samples the object count after each step. The touches use Oldest to
// pick a target and do nothing when there is none.
constexpr double kPlaySeconds = 60;
// The minute is counted in steps, not by the clock: 60 x 60 = 3600 calls of Step, however long
// they take.
constexpr int kFramesPerSecond = 60;

// What a child does once every `every` seconds of play.
struct Play {
  std::function<GameObject*(Transform*)> build;
  float every;
  // May be empty, which leaves the game untouched; RunMinute tests it before each call.
  std::function<void(GameObject& game)> touch;
};

// The oldest thing of type T under `game` that `fresh` accepts gets the touch.
template <typename T>
T* Oldest(GameObject& game, const std::function<bool(T&)>& fresh) {
  // The first match in the order the search returns is taken as the oldest, so this relies on
  // older objects being listed before newer ones. Null when nothing is accepted.
  for (T* c : game.GetComponentsInChildren<T>())
    if (fresh(*c)) return c;
  return nullptr;
}

void RunMinute(benchmark::State& state, const Play& play) {
  std::vector<double> frameMicros;
  std::size_t most = 0, atEnd = 0;
  std::vector<std::size_t> everyTen;
  for (auto _ : state) {
    AppRunState::Reset();
    testing::TestWorld tw;
    gpu::DeviceOptions options;
    options.backend = gpu::Backend::Null;
    tw.world().GetSystem<RenderSystem>().SetDevice(gpu::NullDevice::Create(options));
    RegisterRenderAssetLoaders(AssetCatalog::Current());
    AssetCatalog::Current().LoadManifest(WENDRIX_ASSET_DIR);
    content::RegisterContent(tw.world());
    GameObject* game = tw.world().Instantiate(play.build, nullptr);
    // Taken after the build, so the game's starting objects are left out and the counts show only
    // what play adds.
    const std::size_t before = tw.world().ObjectCount();
    const int frames = static_cast<int>(kPlaySeconds * kFramesPerSecond);
    // Seconds become whole frames: 0.5 gives 30 and 0.2 gives 12. The floor of 1 keeps the modulo
    // below from dividing by zero when the interval is shorter than a frame.
    const int touchEvery = std::max(1, static_cast<int>(play.every * kFramesPerSecond));
    // The object counts start afresh with each iteration and so describe the last one, while
    // frameMicros gathers the frames of all iterations.
    everyTen.clear();
    most = 0;
    for (int f = 1; f <= frames; ++f) {
      // The touch runs before the clock starts, so its own cost is left out, but work it leaves
      // for the next step is timed.
      if (play.touch && f % touchEvery == 0) play.touch(*game);
      const auto start = std::chrono::steady_clock::now();
      tw.Step();
      frameMicros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      const std::size_t live = tw.world().ObjectCount() - before;
      most = std::max(most, live);
      if (f % (10 * kFramesPerSecond) == 0) everyTen.push_back(live);
    }
    atEnd = tw.world().ObjectCount() - before;
    AppRunState::Reset();
  }
  std::sort(frameMicros.begin(), frameMicros.end());
  double sum = 0;
  for (double m : frameMicros) sum += m;
  state.counters["frame_us_mean"] = sum / static_cast<double>(frameMicros.size());
  // Needs the sort above. For 3600 frames the index is 3600 x 99 / 100 = 3564, leaving 35 slower
  // frames beyond it.
  state.counters["frame_us_p99"] = frameMicros[frameMicros.size() * 99 / 100];
  state.counters["live_max"] = static_cast<double>(most);
  state.counters["live_end"] = static_cast<double>(atEnd);
  for (size_t i = 0; i < everyTen.size(); ++i)
    state.counters["live_at_" + std::to_string((i + 1) * 10) + "s"] = static_cast<double>(everyTen[i]);
}

void BM_JellyPoppingMinute(benchmark::State& state) {
  RunMinute(state, {t::BuildJellyPopping, 0.5f, [](GameObject& game) {
                      // Passes over jellies whose check flag is set and those still at or below y
                      // = -6, so a touch may find no target.
                      auto* jelly = Oldest<JellyPopping>(game, [](JellyPopping& j) {
                        return !j.check && j.transform().position().y > -6;
                      });
                      PointerEventData data;
                      if (jelly) jelly->OnPointerDown(data);
                    }});
}

void BM_BalloonsMinute(benchmark::State& state) {
  // Balloons and bubbles share one builder and one click handler; the index picks the game, 0 here
  // and 1 for bubbles. The lambda supplies it because build takes only a parent.
  RunMinute(state, {[](Transform* p) { return t::BuildPopSubGame(p, 0); }, 1.0f, [](GameObject& game) {
                      using PoppingGames::PopTheBalloon::ObjectClickHandler;
                      auto* balloon = Oldest<ObjectClickHandler>(game, [](ObjectClickHandler&) { return true; });
                      PointerEventData data;
                      if (balloon) balloon->OnPointerDown(data);
                    }});
}

void BM_BubblesMinute(benchmark::State& state) {
  RunMinute(state, {[](Transform* p) { return t::BuildPopSubGame(p, 1); }, 1.0f, [](GameObject& game) {
                      using PoppingGames::PopTheBalloon::ObjectClickHandler;
                      auto* bubble = Oldest<ObjectClickHandler>(game, [](ObjectClickHandler&) { return true; });
                      PointerEventData data;
                      if (bubble) bubble->OnPointerDown(data);
                    }});
}

void BM_PopItMinute(benchmark::State& state) {
  RunMinute(state, {t::BuildPopIt, 0.2f, [](GameObject& game) {
                      using VidOvEzuzu::Common::Scripts::PopHandler;
                      // Popped ones are skipped, so each click goes to a fresh one; with none left
                      // the click is dropped.
                      auto* pop = Oldest<PopHandler>(game, [](PopHandler& p) { return !p.IsPopped(); });
                      PointerEventData data;
                      if (pop) pop->OnPointerClick(data);
                    }});
}

// Nobody touches: every jelly and balloon rises out of the top and is destroyed there.
void BM_JellyPoppingMinuteUntouched(benchmark::State& state) { RunMinute(state, {t::BuildJellyPopping, 1, nullptr}); }
void BM_BalloonsMinuteUntouched(benchmark::State& state) {
  RunMinute(state, {[](Transform* p) { return t::BuildPopSubGame(p, 0); }, 1, nullptr});
}

// A single iteration already holds 3600 frames. The time reported for it also covers building the
// world and the touches, so the cost of a frame is in the frame_us counters.
BENCHMARK(BM_JellyPoppingMinuteUntouched)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BalloonsMinuteUntouched)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_JellyPoppingMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BalloonsMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BubblesMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PopItMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
