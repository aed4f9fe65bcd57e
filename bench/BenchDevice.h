#pragma once
// The graphics device a benchmark draws with: a hidden window of the given size on the
// chosen backend (OpenGL on Mesa's llvmpipe headless, or the null device), without vsync
// so frames are never held back. Null, with the benchmark told why, when no context exists.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/render/gpu/Device.h"

namespace bench {

inline std::shared_ptr<engine::gpu::Device> CreateBenchDevice(benchmark::State& state, engine::gpu::Backend backend,
                                                              int width, int height) {
  engine::gpu::DeviceOptions options;
  options.backend = backend;
  options.width = width;
  options.height = height;
  options.hidden = true;
  options.vsync = false;
  options.resizable = false;
  if (!std::getenv("SDL_VIDEODRIVER")) options.headless = true;
  std::shared_ptr<engine::gpu::Device> device = engine::gpu::CreateDevice(options);
  if (!device) state.SkipWithError("No OpenGL context could be created");
  return device;
}

}  // namespace bench
