/*
 * Makes the glow with a chain of fullscreen draws: the bright parts of the source go into ping_,
 * each blur iteration takes them to pong_ and back, and a last pass adds them to the destination.
 * The targets are prepared before anything is drawn, and the device's state is saved ahead of the
 * first pass and restored after the last.
 */
#include "engine/render/gpu/Bloom.h"

#include <algorithm>

#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu {

bool Bloom::PrepareTargets(int width, int height) {
  // A 1920x1080 source with downsample 2 gives 960x540. The inner limit prevents a division by
  // zero, the outer one a target without pixels.
  int w = std::max(1, width / std::max(1, settings.downsample));
  int h = std::max(1, height / std::max(1, settings.downsample));
  if (ping_ && ping_->Width() == w && ping_->Height() == h) return true;
  RenderTargetOptions options;
  // Bilinear filtering smooths the glow when it is stretched back to full size; clamping stops the
  // blur from pulling in the opposite edge.
  options.texture = {TextureFilter::Bilinear, TextureWrap::Clamp};
  ping_ = device_.CreateRenderTarget(w, h, options);
  pong_ = device_.CreateRenderTarget(w, h, options);
  return ping_ && pong_;
}

void Bloom::Apply(const std::shared_ptr<RenderTarget>& source,
                  const std::shared_ptr<RenderTarget>& destination) {
  if (!source || !PrepareTargets(source->Width(), source->Height())) return;
  FrameState saved = device_.SaveState();

  Material bright(shaders::kBloomBrightPass);
  bright.SetTexture("_MainTex", source->ColorTexture());
  bright.SetFloat("_Threshold", settings.threshold);
  bright.SetFloat("_Knee", std::max(settings.softKnee, 0.0f));
  device_.SetRenderTarget(ping_);
  device_.DrawFullscreen(bright);

  Material blur(shaders::kBloomBlur);
  // At least one iteration runs, even with a setting of 0. Each half reads one target while
  // writing the other, and the pair ends in ping_, where the composite and GlowTarget() expect the
  // result.
  for (int i = 0; i < std::max(1, settings.iterations); ++i) {
    blur.SetTexture("_MainTex", ping_->ColorTexture());
    blur.SetVector("_Direction", Vec4{1, 0, 0, 0});
    device_.SetRenderTarget(pong_);
    device_.DrawFullscreen(blur);
    blur.SetTexture("_MainTex", pong_->ColorTexture());
    blur.SetVector("_Direction", Vec4{0, 1, 0, 0});
    device_.SetRenderTarget(ping_);
    device_.DrawFullscreen(blur);
  }

  device_.SetRenderTarget(destination);
  // The window, a null destination, takes this branch too, since source is not null here.
  if (destination != source) {
    // Onto another target: the picture and its glow in one pass.
    Material onto(shaders::kBloomCompositeOnto);
    onto.SetTexture("_MainTex", source->ColorTexture());
    onto.SetTexture("_GlowTex", ping_->ColorTexture());
    onto.SetFloat("_Intensity", settings.intensity);
    device_.DrawFullscreen(onto);
  } else {
    // The target already holds the picture, and a pass should not sample the texture it draws
    // into, so only the glow is drawn.
    Material composite(shaders::kBloomComposite);
    composite.SetTexture("_MainTex", ping_->ColorTexture());
    composite.SetFloat("_Intensity", settings.intensity);
    device_.DrawFullscreen(composite);
  }

  device_.RestoreState(std::move(saved));
}

}  // namespace engine::gpu
