// One frame of glow drawing with 30 finished strokes on screen (waves of 80 points, as a
// child's scribbles are) while one more is being drawn, sparkles and all, through the glow
// camera's bloom, at 540 x 960. The null run is our own CPU work (touch handling, trail
// ribbons, sparkles, the camera stack); the GL run adds the rasteriser (llvmpipe here).
#include <benchmark/benchmark.h>

#include "bench/BenchDevice.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/games/glow/GlowColoringHandler.h"
#include "content/games/glow/GlowGames.h"
#include "content/games/glow/templates/GlowDrawingTemplates.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/Device.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace engine;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kStrokes = 30;
constexpr int kPointsPerStroke = 80;

Vec2 WavePoint(int stroke, int i) {
  float x = 40 + 460.0f * i / kPointsPerStroke;
  float y = 340 + stroke * 14 + 30 * std::sin(6.2831853f * 2 * i / kPointsPerStroke + stroke);
  return {x, y};
}

void DrawStrokes(testing::TestWorld& tw) {
  for (int s = 0; s < kStrokes; ++s) {
    Input::InjectDown(0, WavePoint(s, 0));
    tw.Step();
    for (int i = 1; i <= kPointsPerStroke; ++i) {
      Input::InjectMove(0, WavePoint(s, i));
      tw.Step();
    }
    Input::InjectUp(0);
    tw.Step();
  }
  tw.StepSeconds(2);  // the finished strokes' sparkles fade out
}

void RunFrame(benchmark::State& state, gpu::Backend backend, bool bloom = true) {
  testing::TestWorld tw;
  platform::Services::Install(std::make_unique<platform::AppFolders>(WENDRIX_ASSET_DIR));
  platform::Services::Display().SetSize(kWidth, kHeight);
  std::shared_ptr<gpu::Device> device = bench::CreateBenchDevice(state, backend, kWidth, kHeight);
  if (!device) return;
  RenderSystem& render = tw.world().GetSystem<RenderSystem>();
  render.SetDevice(device);
  AssetCatalog::Current().LoadManifest(WENDRIX_ASSET_DIR);
  Input::SetScreenSize(kWidth, kHeight);

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 7.68f;
  tw.world().Instantiate(content::templates::glow::BuildGlowColoring, nullptr);
  tw.Step(2);
  if (!bloom) GameObject::Find("PostProcessingCamera")->GetComponent<Camera>()->bloomEnabled = false;
  DrawStrokes(tw);

  // The stroke being drawn: a finger circling, as long as the benchmark runs.
  Input::InjectDown(0, {270, 560});
  tw.Step();
  int frame = 0;
  for (auto _ : state) {
    float a = 0.05f * static_cast<float>(++frame);
    Input::InjectMove(0, {270 + 150 * std::cos(a), 560 + 150 * std::sin(a)});
    tw.Step();
    device->Finish();
  }
  Input::InjectUp(0);
  state.counters["draw_calls"] = device->LastFrameStats().drawCalls;
  state.counters["renderers"] = render.lastFrameCounts().renderers;
  render.SetDevice(nullptr);
  platform::Services::Reset();
}

void BM_GlowFrame30StrokesNull(benchmark::State& state) { RunFrame(state, gpu::Backend::Null); }
void BM_GlowFrame30StrokesGl(benchmark::State& state) { RunFrame(state, gpu::Backend::OpenGL); }

// The same frame without the bloom: what the glow itself costs.
void BM_GlowFrame30StrokesGlNoBloom(benchmark::State& state) { RunFrame(state, gpu::Backend::OpenGL, false); }

BENCHMARK(BM_GlowFrame30StrokesNull)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_GlowFrame30StrokesGl)->Unit(benchmark::kMillisecond)->Iterations(300);

BENCHMARK(BM_GlowFrame30StrokesGlNoBloom)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
