#pragma once
// A soft glow round what is bright: what is brighter than a threshold is blurred at a lower
// resolution and added back on top. Keeps its own intermediate targets (made on first
// use, remade when the source size, downsampling or number of iterations changes).
//
// Two sources of what glows:
// - the whole picture (Apply): the camera draws into a post target, whose bright parts are
//   blurred, and picture and glow are written together to the camera's target. The glow
//   games glow this way: their lines are drawn in plain colours.
// - the additive draws only (BeginAdditive, EndAdditive, AddAdditiveGlow): the camera draws
//   at the glow's resolution keeping only its additive draws (sparks, light), then straight
//   into its target as without bloom, and the blur of what of those is brighter than the threshold is added
//   onto the target only over the tiles their triangles reach, less where the blur came out
//   black (the device looks once it is drawn: Device::DrawFullscreenAdding). On a software rasteriser a
//   pass over the whole window costs about as much as all the fireworks' sparks, so this
//   spares the copy of the picture and every pixel no glow reaches.
//
// Each step of the chain (bright pass, every horizontal and vertical blur) writes a target
// of its own and tells the device how far it reads: in a recorded frame the device then
// redoes each step only around what changed in the step before it, and none of them when
// the picture is as it was (FrameRecorder.h).
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/TileCoverage.h"

namespace engine::gpu {

struct BloomSettings {
  float threshold = 0.8f;  // brightness (max of r, g, b, 0..1) where glow starts
  float softKnee = 0.1f;   // eases the threshold over this much brightness, so glow fades in
  float intensity = 1.0f;  // how strongly the glow is added back
  int downsample = 2;      // the blur runs at 1/downsample of the source size (at least 1)
  int iterations = 2;      // horizontal + vertical blur passes; more is wider
  // What glows: false, all the picture (Apply); true, only what is drawn additively
  // (BeginAdditive and what follows).
  bool additiveOnly = false;
};

class Bloom {
 public:
  explicit Bloom(Device& device) : device_(device) {}

  BloomSettings settings;

  // Bright pass of `source` → blur → added onto `destination` (nullptr: the window).
  // Onto another target the picture and its glow are written in one pass; it may also
  // be `source` itself. The device's frame state is put back afterwards.
  void Apply(const std::shared_ptr<RenderTarget>& source, const std::shared_ptr<RenderTarget>& destination);

  // The glow of the additive draws, in three steps. BeginAdditive clears the chain's first
  // target and sets the device to draw into it, at the glow's resolution, keeping only
  // additive draws: the caller draws the picture there, into the viewport returned (the one
  // that matches `viewport` of a target of width x height; nothing when no target could be
  // made). EndAdditive blurs what of those draws is brighter than the threshold and puts the
  // device back as it was before BeginAdditive. AddAdditiveGlow adds the glow onto
  // `destination` (nullptr: the window) over the tiles the draws reach where the glow is not
  // black, if any; the device's
  // frame state is put back afterwards, and nothing is added outside `viewport`. The picture
  // itself may be drawn in between: drawing the glow first spares the software rasteriser a
  // round of its threads. The glow's target has no stencil, so sprite masks do not limit the
  // additive draws there (their own stencil draws are not additive and are left out).
  std::optional<IntRect> BeginAdditive(int width, int height, IntRect viewport);
  void EndAdditive();
  void AddAdditiveGlow(const std::shared_ptr<RenderTarget>& destination);
  // The tiles of the first target the last additive draws reached, grown by the glow's reach.
  const TileCoverage& Coverage() const { return coverage_; }

  // The blurred bright parts from the last Apply (nullptr before the first).
  std::shared_ptr<RenderTarget> GlowTarget() const { return stages_.empty() ? nullptr : stages_.back(); }
  // The chain's targets in the order they are drawn: the bright pass, then each blur.
  const std::vector<std::shared_ptr<RenderTarget>>& Stages() const { return stages_; }

 private:
  bool PrepareTargets(int width, int height);
  void Blur(std::size_t from);

  Device& device_;
  std::vector<std::shared_ptr<RenderTarget>> stages_;
  TileCoverage coverage_;
  FrameState additiveSaved_;
  int additiveWidth_ = 0, additiveHeight_ = 0;  // of the destination, pixels
  IntRect additiveViewport_;                    // the camera's, in the destination: no glow outside
};

}  // namespace engine::gpu
