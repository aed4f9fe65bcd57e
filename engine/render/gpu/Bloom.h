#pragma once
// The glow of the glow games: what is brighter than a threshold is blurred at a lower
// resolution and added back on top. Keeps its own intermediate targets (made on first
// use, remade when the source size, downsampling or number of iterations changes).
//
// Each step of the chain (bright pass, every horizontal and vertical blur) writes a target
// of its own and tells the device how far it reads: in a recorded frame the device then
// redoes each step only around what changed in the step before it, and none of them when
// the picture is as it was (FrameRecorder.h).
#include <memory>
#include <vector>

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
  std::shared_ptr<RenderTarget> GlowTarget() const { return stages_.empty() ? nullptr : stages_.back(); }
  // The chain's targets in the order they are drawn: the bright pass, then each blur.
  const std::vector<std::shared_ptr<RenderTarget>>& Stages() const { return stages_; }

 private:
  bool PrepareTargets(int width, int height);

  Device& device_;
  std::vector<std::shared_ptr<RenderTarget>> stages_;
};

}  // namespace engine::gpu
