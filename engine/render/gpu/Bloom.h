#pragma once
// The glow of the glow games: what is brighter than a threshold is blurred at a lower
// resolution and added back on top. Keeps its own intermediate targets (made on first
// use, remade when the source size or downsampling changes).
#include <memory>

#include "engine/render/gpu/Device.h"

namespace engine::gpu {

struct BloomSettings {
  float threshold = 0.8f;  // brightness (max of r, g, b, 0..1) where glow starts
  float softKnee = 0.1f;   // eases the threshold over this much brightness, so glow fades in
  float intensity = 1.0f;  // how strongly the glow is added back
  int downsample = 2;      // the blur runs at 1/downsample of the source size (at least 1)
  int iterations = 2;      // horizontal + vertical blur passes; more is wider
};

class Bloom {
 public:
  explicit Bloom(Device& device) : device_(device) {}

  BloomSettings settings;

  // Bright pass of `source` → blur → added onto `destination` (nullptr: the window).
  // Onto another target the picture and its glow are written in one pass; it may also
  // be `source` itself. The device's frame state is put back afterwards.
  void Apply(const std::shared_ptr<RenderTarget>& source, const std::shared_ptr<RenderTarget>& destination);

  // The blurred bright parts from the last Apply (nullptr before the first).
  const std::shared_ptr<RenderTarget>& GlowTarget() const { return ping_; }

 private:
  bool PrepareTargets(int width, int height);

  Device& device_;
  std::shared_ptr<RenderTarget> ping_, pong_;
};

}  // namespace engine::gpu
