// The heaviest fireworks frame: the hub on firework drawing with as many fireworks of the
// pool of 50 set down or bursting as a finger drawing fast circles keeps going (about 40,
// each back in the pool once its sparks fade) and the finger's glowing trail, drawn at
// 540 x 960, with the glows baked into the sparks alone and with the camera's bloom of the
// additive draws, as the hub ships on this tab. The null runs are our own CPU side (simulation, gathering, quad
// building); the GL runs add rasterising on whatever GPU is there (llvmpipe in CI).
#include <benchmark/benchmark.h>

#include "bench/BenchDevice.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/games/fireworks/FireworksManager.h"
#include "app/games/fireworks/FireworksSelectionHandler.h"
#include "content/games/fireworks/FireworksGames.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace engine;
using Grundle::Fireworks::FireworkDrawing::FireworksManager;

constexpr int kWidth = 540, kHeight = 960;

// A finger going round a circle fast enough that every frame sets a firework down.
Vec2 FingerAt(int frame) {
  float angle = 0.75f * static_cast<float>(frame);
  return {kWidth / 2.0f + 170 * std::cos(angle), kHeight / 2.0f + 170 * std::sin(angle)};
}

int LiveParticles() {
  int total = 0;
  for (auto* ps : World::Current().FindObjectsOfType<ParticleSystem>()) total += ps->particleCount();
  return total;
}

void RunFrame(benchmark::State& state, gpu::Backend backend, bool bloom) {
  engine::testing::TestWorld tw;
  std::shared_ptr<gpu::Device> device = bench::CreateBenchDevice(state, backend, kWidth, kHeight);
  if (!device) return;
  RenderSystem& render = tw.world().GetSystem<RenderSystem>();
  render.SetDevice(device);
  Input::SetScreenSize(kWidth, kHeight);
  AssetCatalog::Current().LoadManifest(WENDRIX_ASSET_DIR);

  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform().SetPosition({0, 0, -10});
  Camera* camera = eye->AddComponent<Camera>();
  camera->orthographicSize = 7.68f;
  tw.world().Instantiate(
      [](Transform* parent) { return content::templates::fireworks::BuildFireworksHub(parent, 2); }, nullptr);
  tw.Step(60);  // the pool is full
  int frame = 0;
  Input::InjectDown(0, FingerAt(frame++));
  for (int i = 0; i < 120; ++i, ++frame) {
    Input::InjectMove(0, FingerAt(frame));
    tw.Step();
  }
  camera->bloomEnabled = bloom;
  camera->bloom = Grundle::Fireworks::FireworksSelectionHandler::kGlow;
  for (auto _ : state) {
    Input::InjectMove(0, FingerAt(frame++));
    tw.Step();
    device->Finish();
  }
  auto* manager = FireworksManager::Instance();
  state.counters["live_fireworks"] = manager ? FireworksManager::MAX_COUNT - manager->IdleCount() : 0;
  state.counters["particles"] = LiveParticles();
  state.counters["draw_calls"] = device->LastFrameStats().drawCalls;
  render.SetDevice(nullptr);
}

void BM_FireworksFrame50FireworksTrailNull(benchmark::State& s) { RunFrame(s, gpu::Backend::Null, false); }
void BM_FireworksFrame50FireworksTrailGl(benchmark::State& s) { RunFrame(s, gpu::Backend::OpenGL, false); }
void BM_FireworksFrame50FireworksTrailBloomNull(benchmark::State& s) {
  RunFrame(s, gpu::Backend::Null, true);
}
void BM_FireworksFrame50FireworksTrailBloomGl(benchmark::State& s) {
  RunFrame(s, gpu::Backend::OpenGL, true);
}

BENCHMARK(BM_FireworksFrame50FireworksTrailNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FireworksFrame50FireworksTrailGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FireworksFrame50FireworksTrailBloomNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FireworksFrame50FireworksTrailBloomGl)->Unit(benchmark::kMillisecond);

}  // namespace
