// What each full-screen pass of the camera's post path costs at 540 x 960 on whatever GPU is
// there (llvmpipe in CI, where it is CPU time of the rasteriser, in its threads or the drawing thread, hence the
// process CPU time): a copy of the picture to the window, the bloom's composite written
// whole, the glow added on top, the bright pass and one blur at a quarter of the size (and the two in one),
// and a clear of the window for what any pass costs the rasteriser's threads.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchDevice.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"

namespace {

using namespace engine;
using namespace engine::gpu;

constexpr int kWidth = 540, kHeight = 960, kDown = 4;

struct Setup {
  std::shared_ptr<Device> device;
  std::shared_ptr<RenderTarget> picture, small, glow;
};

Setup Make(benchmark::State& state) {
  Setup s;
  s.device = bench::CreateBenchDevice(state, Backend::OpenGL, kWidth, kHeight);
  if (!s.device) return s;
  RenderTargetOptions point;
  point.texture = {TextureFilter::Point, TextureWrap::Clamp};
  RenderTargetOptions linear;
  linear.texture = {TextureFilter::Bilinear, TextureWrap::Clamp};
  s.picture = s.device->CreateRenderTarget(kWidth, kHeight, point);
  s.small = s.device->CreateRenderTarget(kWidth / kDown, kHeight / kDown, linear);
  s.glow = s.device->CreateRenderTarget(kWidth / kDown, kHeight / kDown, linear);
  for (const auto& t : {s.picture, s.small, s.glow}) {
    s.device->SetRenderTarget(t);
    s.device->Clear(Color{0.4f, 0.3f, 0.2f, 1});
  }
  return s;
}

template <typename F>
void Run(benchmark::State& state, F&& pass) {
  Setup s = Make(state);
  if (!s.device) return;
  for (int i = 0; i < 3; ++i) pass(s);  // shaders built
  s.device->Finish();
  for (auto _ : state) {
    pass(s);
    s.device->Finish();
  }
}

// A pass of `shader` reading `source` over the whole of `target` (the window when null).
void Pass(Setup& s, const char* shader, const std::shared_ptr<RenderTarget>& source,
          const std::shared_ptr<RenderTarget>& target) {
  Material m(shader);
  m.SetTexture("_MainTex", source->ColorTexture());
  s.device->SetRenderTarget(target);
  s.device->DrawFullscreen(m);
}

void BM_PostCopyToWindow(benchmark::State& state) {
  Run(state, [](Setup& s) { Pass(s, shaders::kUnlitTexture, s.picture, nullptr); });
}

void BM_PostBlitToWindow(benchmark::State& state) {
  Run(state, [](Setup& s) { s.device->Blit(s.picture.get(), nullptr, TextureFilter::Point); });
}

void BM_PostCompositeOnto(benchmark::State& state) {
  Run(state, [](Setup& s) {
    Material m(shaders::kBloomCompositeOnto);
    m.SetTexture("_MainTex", s.picture->ColorTexture());
    m.SetTexture("_GlowTex", s.glow->ColorTexture());
    s.device->SetRenderTarget(nullptr);
    s.device->DrawFullscreen(m);
  });
}

void BM_PostGlowAdded(benchmark::State& state) {
  Run(state, [](Setup& s) { Pass(s, shaders::kBloomComposite, s.glow, nullptr); });
}

void BM_PostBrightPass(benchmark::State& state) {
  Run(state, [](Setup& s) { Pass(s, shaders::kBloomBrightPass, s.picture, s.small); });
}

void BM_PostBlur(benchmark::State& state) {
  Run(state, [](Setup& s) { Pass(s, shaders::kBloomBlur, s.small, s.glow); });
}

void BM_PostBrightBlur(benchmark::State& state) {
  Run(state, [](Setup& s) { Pass(s, shaders::kBloomBrightBlur, s.small, s.glow); });
}

void BM_PostClearWindow(benchmark::State& state) {
  Run(state, [](Setup& s) {
    s.device->SetRenderTarget(nullptr);
    s.device->Clear(Color{0.1f, 0.1f, 0.1f, 1});
  });
}

BENCHMARK(BM_PostCopyToWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PostBlitToWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PostCompositeOnto)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PostGlowAdded)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PostBrightPass)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PostBlur)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PostBrightBlur)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PostClearWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
