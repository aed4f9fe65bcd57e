// One frame of a busy game screen through the scene renderer: 2,000 sprites (eight
// textures, a spread of sorting orders) and a particle system of 1,000 live particles,
// gathered, sorted, batched and drawn by the game camera onto a 1080 x 1920 window. The
// null run is the CPU side alone (gathering, sorting, particle simulation, quad building);
// the GL run adds rasterising on whatever GPU is there (llvmpipe in CI).
#include <benchmark/benchmark.h>

#include "bench/BenchDevice.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kParticles = 1000;

void BuildScene(gpu::Device& device) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 7.68f;

  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int t = 0; t < 8; ++t) {
    gpu::Image image(64, 64, {static_cast<std::uint8_t>(30 * t), 200, 255, 255});
    sprites.push_back(Sprite::Create(device.CreateTexture(image), {}, {0.5f, 0.5f}, 125));
  }
  for (int i = 0; i < kSprites; ++i) {
    GameObject* go = GameObject::Create("Sprite");
    go->transform().SetPosition(
        {static_cast<float>(i * 37 % 860) / 100 - 4.3f, static_cast<float>(i * 53 % 1536) / 100 - 7.68f, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    // Runs of one texture within an order, as a game screen has: a few batches, not 2,000.
    r->SetSprite(sprites[static_cast<std::size_t>(i / 250)]);
    r->SetSortingOrder(i / 250);
  }

  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  ps->main.maxParticles = kParticles;
  ps->main.startLifetime = 1000;
  ps->main.startSpeed = 0.01f;
  ps->main.startSize = 0.2f;
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 4;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts.push_back({0, kParticles});
  ps->SetBlend(ParticleBlend::Additive);
  ps->SetSortingOrder(100);
}

void RunFrame(benchmark::State& state, gpu::Backend backend) {
  engine::testing::TestWorld tw;
  std::shared_ptr<gpu::Device> device = bench::CreateBenchDevice(state, backend, 1080, 1920);
  if (!device) return;
  RenderSystem& render = tw.world().GetSystem<RenderSystem>();
  render.SetDevice(device);
  BuildScene(*device);
  tw.Step(2);  // the burst and the first upload out of the way
  for (auto _ : state) {
    tw.Step();
    device->Finish();
  }
  state.SetItemsProcessed(state.iterations() * (kSprites + kParticles));
  state.counters["draw_calls"] = device->LastFrameStats().drawCalls;
  state.counters["renderers"] = render.lastFrameCounts().renderers;
  render.SetDevice(nullptr);
}

void BM_SceneFrame2kSprites1kParticlesNull(benchmark::State& state) { RunFrame(state, gpu::Backend::Null); }
void BM_SceneFrame2kSprites1kParticlesGl(benchmark::State& state) { RunFrame(state, gpu::Backend::OpenGL); }

BENCHMARK(BM_SceneFrame2kSprites1kParticlesNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFrame2kSprites1kParticlesGl)->Unit(benchmark::kMillisecond);

}  // namespace
