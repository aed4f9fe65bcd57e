#include "engine/render/gpu/Bloom.h"

#include <algorithm>

#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu {

namespace {
// The blur's outer taps sit 3.23 texels out, the bright blur's 4 (BuiltinShaders.cpp).
constexpr float kBlurReach = 3.2307692308f;
constexpr float kBrightBlurReach = 4;
// Texels of the first target a lit texel there can brighten the glow at, along x and y: each
// horizontal and each vertical blur reads 4 texels to each side (the bilinear taps 3.23 out
// read the texels at 3 and 4), and the composite's bilinear read one more.
int GlowReach(int iterations) { return 4 * iterations + 1; }
// The light (max of r, g, b times alpha) up to which the bright cut keeps nothing: the
// threshold less the knee. A triangle below it cannot glow by itself, so it marks no tile;
// a few such faded sparks would have to pile onto one texel to make a glow of even a step
// of the window's colours.
float FaintLight(const BloomSettings& s) { return std::max(0.0f, s.threshold - std::max(s.softKnee, 0.0f)); }
// Sides of the tiles the additive glow is added over, in texels of the glow.
constexpr int kGlowTile = 2;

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

// Each stage from `from` on blurs the one before it, horizontally at odd stages.
void Bloom::Blur(std::size_t from) {
  Material blur(shaders::kBloomBlur);
  for (std::size_t i = from; i < stages_.size(); ++i) {
    bool horizontal = i % 2 == 1;
    blur.SetTexture("_MainTex", stages_[i - 1]->ColorTexture());
    blur.SetVector("_Direction", horizontal ? Vec4{1, 0, 0, 0} : Vec4{0, 1, 0, 0});
    device_.SetRenderTarget(stages_[i]);
    device_.DrawFullscreen(blur, horizontal ? SampleReach{kBlurReach, 0} : SampleReach{0, kBlurReach});
  }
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

  Blur(1);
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

std::optional<IntRect> Bloom::BeginAdditive(int width, int height, IntRect viewport) {
  if (!PrepareTargets(width, height)) return std::nullopt;
  additiveSaved_ = device_.SaveState();
  additiveWidth_ = width;
  additiveViewport_ = viewport;
  additiveHeight_ = height;
  const std::shared_ptr<RenderTarget>& first = stages_.front();
  int w = first->Width(), h = first->Height();
  coverage_.Reset(w, h, kGlowTile, FaintLight(settings));
  device_.SetRenderTarget(first);
  device_.Clear(Color::Black());
  device_.SetAdditiveOnly(&coverage_);
  // The texels under the viewport's pixels, every texel a pixel may fall in included.
  IntRect texels = IntRect::Covering(viewport, width, height, w, h);
  return IntRect{texels.x, texels.y, std::max(1, texels.width), std::max(1, texels.height)};
}

void Bloom::EndAdditive() {
  device_.SetAdditiveOnly(nullptr);
  if (stages_.size() >= 3) {
    Material bright(shaders::kBloomBrightBlur);
    bright.SetTexture("_MainTex", stages_[0]->ColorTexture());
    bright.SetVector("_Direction", Vec4{1, 0, 0, 0});
    bright.SetFloat("_Threshold", settings.threshold);
    bright.SetFloat("_Knee", std::max(settings.softKnee, 0.0f));
    device_.SetRenderTarget(stages_[1]);
    device_.DrawFullscreen(bright, SampleReach{kBrightBlurReach, 0});
    Blur(2);
  }
  coverage_.Grow(GlowReach(std::max(1, settings.iterations)));
  device_.RestoreState(std::move(additiveSaved_));
}

void Bloom::AddAdditiveGlow(const std::shared_ptr<RenderTarget>& destination) {
  if (stages_.size() < 3 || !coverage_.Any()) return;
  FrameState saved = device_.SaveState();
  device_.SetRenderTarget(destination);
  device_.SetViewport({0, 0, additiveWidth_, additiveHeight_});  // what the glow's texels stretch over
  device_.SetScissor(additiveViewport_);
  Material composite(shaders::kBloomComposite);
  composite.SetTexture("_MainTex", stages_.back()->ColorTexture());
  composite.SetFloat("_Intensity", settings.intensity);
  // Over the marked tiles, less those where the glow came out black: most of a night sky.
  device_.DrawFullscreenAdding(composite, stages_.back(), SampleReach{}, coverage_);
  device_.RestoreState(std::move(saved));
}

}  // namespace engine::gpu
