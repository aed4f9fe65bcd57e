// 10,000 sprite quads through the SpriteBatch into a 1080x1920 offscreen target: the cost
// of a busy game screen. The GL run includes rasterising on whatever GPU is there
// (llvmpipe in CI); the null run is the CPU side alone (quad building and batching).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/SpriteBatch.h"

namespace {

using namespace engine;
using namespace engine::gpu;

constexpr int kQuads = 10000;
constexpr int kWidth = 1080, kHeight = 1920;

std::vector<SpriteQuad> Quads() {
  std::vector<SpriteQuad> quads;
  quads.reserve(kQuads);
  for (int i = 0; i < kQuads; ++i) {
    float x = static_cast<float>((i * 37) % (kWidth - 32)), y = static_cast<float>((i * 53) % (kHeight - 32));
    quads.push_back(SpriteQuad::FromRect({x, y, 32, 32}, {0, 0, 1, 1}, Color{1, 1, 1, 0.8f}));
  }
  return quads;
}

void RunBatch(benchmark::State& state, Backend backend) {
  DeviceOptions options;
  options.backend = backend;
  options.width = options.height = 64;
  options.hidden = true;
  options.vsync = false;
  if (!std::getenv("SDL_VIDEODRIVER")) options.headless = true;
  auto device = CreateDevice(options);
  if (!device) {
    state.SkipWithError("No OpenGL context could be created");
    return;
  }
  auto target = device->CreateRenderTarget(kWidth, kHeight);
  std::vector<std::uint8_t> pixels(32 * 32 * 4, 255);
  auto texture = device->CreateTexture(32, 32, pixels);
  Material sprite(shaders::kSpritesDefault);
  std::vector<SpriteQuad> quads = Quads();
  SpriteBatch batch(*device);
  Mat4 projection = Mat4::Ortho(0, kWidth, 0, kHeight, -1, 1);
  for (auto _ : state) {
    device->SetRenderTarget(target);
    device->Clear(Color::Black());
    batch.Begin(projection);
    for (const SpriteQuad& q : quads) batch.Draw(q, texture, sprite);
    batch.End();
    device->Finish();
  }
  state.SetItemsProcessed(state.iterations() * kQuads);
  state.counters["draw_calls"] = batch.DrawCallsSinceBegin();
}

void BM_SpriteBatch10kGl(benchmark::State& state) { RunBatch(state, Backend::OpenGL); }
void BM_SpriteBatch10kNull(benchmark::State& state) { RunBatch(state, Backend::Null); }

BENCHMARK(BM_SpriteBatch10kGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteBatch10kNull)->Unit(benchmark::kMillisecond);

}  // namespace
