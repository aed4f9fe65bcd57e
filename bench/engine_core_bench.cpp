// Frame costs of the engine core at the sizes the games reach and well beyond:
// 10,000 objects, tweens and routines each.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// Does one multiply and add per frame, so the measurement is mostly the engine's cost of reaching
// each Update.
class Spinner : public Component {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 90.0f * Time().deltaTime(); }
};

class Sleeper : public Component {
 public:
  Routine Nap(float seconds) {
    // Never returns, so the number of live routines stays constant however many frames the
    // benchmark runs.
    for (;;) co_await WaitForSeconds(seconds);
  }
};

void BM_Update10kObjects(benchmark::State& state) {
  World world;
  for (int i = 0; i < kCount; ++i) GameObject::Create("o")->AddComponent<Spinner>();
  world.Tick(kFrame);  // Start everything first
  for (auto _ : state) world.Tick(kFrame);
  state.SetLabel("one frame, 10k active objects with an Update each");
}
BENCHMARK(BM_Update10kObjects)->Unit(benchmark::kMicrosecond);

void BM_Tween10k(benchmark::State& state) {
  World world;
  for (int i = 0; i < kCount; ++i) {
    auto* go = GameObject::Create("t");
    // The huge duration keeps every tween running: at 60 frames per simulated second, 1e6 seconds
    // last 60 million ticks. A shorter one could finish mid-run and leave idle frames in the
    // average.
    tween::LocalMove(go->transform(), {10, 5, 0}, 1e6f)->SetEase(Ease::InOutSine);
  }
  world.Tick(kFrame);
  for (auto _ : state) world.Tick(kFrame);
  state.SetLabel("one frame, 10k running move tweens");
}
BENCHMARK(BM_Tween10k)->Unit(benchmark::kMicrosecond);

void BM_Routines10kWaitingOnTimers(benchmark::State& state) {
  World world;
  auto* host = GameObject::Create("host")->AddComponent<Sleeper>();
  // Waits run from 0.5 to about 1.5 seconds in steps of 0.0001, which spreads the wake-ups out: a
  // frame of 1/60 second covers roughly 167 of them in the first round. Equal waits would instead
  // resume all the routines in one frame.
  for (int i = 0; i < kCount; ++i) host->StartRoutine(host->Nap(0.5f + 0.0001f * i));
  world.Tick(kFrame);
  for (auto _ : state) world.Tick(kFrame);
  state.SetLabel("one frame, 10k routines waiting on timers (some resume each frame)");
}
BENCHMARK(BM_Routines10kWaitingOnTimers)->Unit(benchmark::kMicrosecond);

void BM_CreateDestroy10k(benchmark::State& state) {
  World world;
  std::vector<GameObject*> made;
  made.reserve(kCount);
  for (auto _ : state) {
    // Clearing keeps the reserved capacity, so the list itself allocates nothing inside the timed
    // loop.
    made.clear();
    for (int i = 0; i < kCount; ++i) made.push_back(GameObject::Create("o"));
    for (GameObject* g : made) Destroy(g);
    // The tick belongs inside the loop: without it, destroyed objects would pile up from one
    // iteration to the next and their removal would go unmeasured.
    world.Tick(kFrame);  // destroys land at the end of the frame
  }
  state.SetLabel("create 10k objects, destroy them, one frame");
}
BENCHMARK(BM_CreateDestroy10k)->Unit(benchmark::kMillisecond);

}  // namespace
