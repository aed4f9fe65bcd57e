#include "engine/render/gpu/Bloom.h"

#include <algorithm>

#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu {

namespace {
// The blur's outer taps sit 3.23 texels out (BuiltinShaders.cpp).
constexpr float kBlurReach = 3.2307692308f;
}  // namespace

bool Bloom::PrepareTargets(int width, int height) {
  int w = std::max(1, width / std::max(1, settings.downsample));
  int h = std::max(1, height / std::max(1, settings.downsample));
  std::size_t count = 1 + 2 * static_cast<std::size_t>(std::max(1, settings.iterations));
  if (stages_.size() == count && stages_.front() && stages_.front()->Width() == w &&
      stages_.front()->Height() == h)
    return true;
  RenderTargetOptions options;
  options.texture = {TextureFilter::Bilinear, TextureWrap::Clamp};
  stages_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<RenderTarget> target = device_.CreateRenderTarget(w, h, options);
    if (!target) {
      stages_.clear();
      return false;
    }
    stages_.push_back(std::move(target));
  }
  return true;
}

void Bloom::Apply(const std::shared_ptr<RenderTarget>& source,
                  const std::shared_ptr<RenderTarget>& destination) {
  if (!source || !PrepareTargets(source->Width(), source->Height())) return;
  FrameState saved = device_.SaveState();

  Material bright(shaders::kBloomBrightPass);
  bright.SetTexture("_MainTex", source->ColorTexture());
  bright.SetFloat("_Threshold", settings.threshold);
  bright.SetFloat("_Knee", std::max(settings.softKnee, 0.0f));
  device_.SetRenderTarget(stages_[0]);
  device_.DrawFullscreen(bright, SampleReach{});

  Material blur(shaders::kBloomBlur);
  for (std::size_t i = 1; i < stages_.size(); ++i) {
    bool horizontal = i % 2 == 1;
    blur.SetTexture("_MainTex", stages_[i - 1]->ColorTexture());
    blur.SetVector("_Direction", horizontal ? Vec4{1, 0, 0, 0} : Vec4{0, 1, 0, 0});
    device_.SetRenderTarget(stages_[i]);
    device_.DrawFullscreen(blur, horizontal ? SampleReach{kBlurReach, 0} : SampleReach{0, kBlurReach});
  }
  const std::shared_ptr<RenderTarget>& glow = stages_.back();

  device_.SetRenderTarget(destination);
  if (destination != source) {
    // Onto another target: the picture and its glow in one pass.
    Material onto(shaders::kBloomCompositeOnto);
    onto.SetTexture("_MainTex", source->ColorTexture());
    onto.SetTexture("_GlowTex", glow->ColorTexture());
    onto.SetFloat("_Intensity", settings.intensity);
    device_.DrawFullscreen(onto, SampleReach{});
  } else {
    Material composite(shaders::kBloomComposite);
    composite.SetTexture("_MainTex", glow->ColorTexture());
    composite.SetFloat("_Intensity", settings.intensity);
    device_.DrawFullscreen(composite, SampleReach{});
  }

  device_.RestoreState(std::move(saved));
}

}  // namespace engine::gpu
