#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/gpu/Png.h"
#include "engine/render/gpu/Screenshot.h"
#include "engine/render/particles/ParticleTexture.h"

namespace engine {

// One step of a camera pass: a renderer to draw, or the start or end of a mask's range.
struct RenderSystem::Entry {
  enum class Action { Draw, MaskOn, MaskOff };
  Renderer* renderer;
  Action action;
  int layerOrder;
  int order;
  int phase;  // mask range ends come after the renderers of the same layer and order
  float depth;
};

// Filled once per frame and read by each camera pass, so the world is searched once. The pointers
// are plain and are meant for that frame alone.
struct RenderSystem::Gathered {
  std::vector<Camera*> cameras;  // enabled, by depth
  std::vector<Renderer*> world;  // active and enabled, creation order
  std::vector<Renderer*> overlay;
};

namespace {

// Layers outside 0 to 31 have no bit in the mask, and shifting by them would be undefined.
bool InMask(int cullingMask, const Renderer& r) {
  int layer = r.gameObject().layer();
  return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0;
}

// Whether the box can be seen through the view-projection: outside when all eight
// corners lie beyond one clip plane.
bool Visible(const Bounds& b, const Mat4& vp) {
  Vec3 lo = b.min(), hi = b.max();
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    Vec3 p{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    float x = vp.at(0, 0) * p.x + vp.at(0, 1) * p.y + vp.at(0, 2) * p.z + vp.at(0, 3);
    float y = vp.at(1, 0) * p.x + vp.at(1, 1) * p.y + vp.at(1, 2) * p.z + vp.at(1, 3);
    float z = vp.at(2, 0) * p.x + vp.at(2, 1) * p.y + vp.at(2, 2) * p.z + vp.at(2, 3);
    float w = vp.at(3, 0) * p.x + vp.at(3, 1) * p.y + vp.at(3, 2) * p.z + vp.at(3, 3);
    // Comparing with w, not dividing by it, keeps corners where w is zero or negative from
    // breaking the test. Each comparison adds 0 or 1 to its plane's count.
    outside[0] += x < -w;
    outside[1] += x > w;
    outside[2] += y < -w;
    outside[3] += y > w;
    outside[4] += z < -w;
    outside[5] += z > w;
  }
  // A box near a corner of the view can pass without being seen, as no single plane excludes it.
  // That costs a draw but hides nothing visible.
  for (int n : outside)
    if (n == 8) return false;
  return true;
}

// Distance along the camera's view of what a renderer is sorted by; larger is farther.
float ViewDepth(const Camera& camera, const Renderer& r) {
  Vec3 p = r.transform().position();
  // SortDepth stands in for the real z, so a renderer can be sorted at another depth than the one
  // it sits at.
  p.z = r.SortDepth();
  Vec3 eye = camera.transform().position();
  // An orthographic view measures along its forward axis, so sideways distance does not matter.
  // Otherwise the squared distance is enough, since depths are compared only within one camera's
  // pass.
  if (camera.orthographic) return Vec3::Dot(p - eye, camera.transform().forward());
  return (p - eye).SqrLength();
}

gpu::IntRect ToIntRect(Rect r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
          static_cast<int>(r.height)};
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->FindSystem<RenderSystem>() : nullptr;
}

gpu::Device* RenderSystem::CurrentDevice() {
  RenderSystem* s = Current();
  return s ? s->device() : nullptr;
}

PixelSize RenderSystem::CurrentFrameSize() {
  RenderSystem* s = Current();
  if (s && s->device()) return s->frameSize();
  // Without a device (logic tests), the screen service says how big the screen is.
  auto& screen = platform::Services::Display();
  return {screen.Width(), screen.Height()};
}

void RenderSystem::SetDevice(std::shared_ptr<gpu::Device> device) {
  _bloom.reset();
  _batch.reset();
  _post.reset();
  _postDepthStencil = false;
  _particleTexture.reset();
  _device = std::move(device);
  _unpresented = false;
  _shownValid = false;
  _stillFrames = 0;
  if (!_device) return;
  _batch = std::make_unique<gpu::SpriteBatch>(*_device);
  _measureFill = std::getenv("WENDRIX_MEASURE_FILL") != nullptr;
  _device->SetMeasureFill(_measureFill);
  _fillFrames = _device->Stats().frames;
  _fillPixels = _device->Stats().shadedPixels;
  _bloom = std::make_unique<gpu::Bloom>(*_device);
  _lastFrameSize = frameSize();
}

PixelSize RenderSystem::frameSize() const {
  if (!_device) {
    auto& screen = platform::Services::Display();
    // A screen service that reports no width yet gives way to the stored fallback size.
    return screen.Width() > 0 ? PixelSize{screen.Width(), screen.Height()} : _fallbackSize;
  }
  return {_device->FrameWidth(), _device->FrameHeight()};
}

void RenderSystem::ErrorOnce(const std::string& text) {
  // insert reports true only for new text, so a renderer that fails on each frame logs its error
  // once.
  if (_logged.insert(text).second) Log::Error(text);
}

const std::shared_ptr<gpu::Texture>& RenderSystem::DefaultParticleTexture() {
  // Made on first request. Without a device, or after a failed creation, the result is null and
  // the next call tries again.
  if (!_particleTexture && _device) {
    _particleTexture = _device->CreateTexture(MakeSoftParticleImage(64));
    if (_particleTexture) _particleTexture->SetName("Default-Particle");
  }
  return _particleTexture;
}

void RenderSystem::Invalidate() {
  _shownValid = false;
  if (_device) _device->ForgetWindow();
}

void RenderSystem::Render() {
  if (suspended) return;
  if (!_device) {
    RenderFrame();
    return;
  }
  // Skipping needs autoPresent: when the caller presents, this class cannot tell what the window
  // shows.
  bool still = RenderRecorded(skipStillFrames && autoPresent);
  if (autoPresent && !still) {
    _device->Present();
    // The count is taken after Present, so a later difference means something else was drawn since
    // this frame went up.
    _shownSubmissions = _device->Submissions();
    _shownValid = _drawnValid;
    _shownPrint = _drawnPrint;
  }
  // RenderFrame has set this flag to true; it stays so only when the caller still has to present.
  // After a presented or dropped frame it is false, which makes CaptureFrame draw again.
  _unpresented = !autoPresent && !still;
  if (_measureFill) LogFill(autoPresent && !still);
}

// WENDRIX_MEASURE_FILL=1: each second of presented frames, the pixels they shaded over the
// screen's pixels, and the share of the window they redrew, for the overdraw benchmark.
void RenderSystem::LogFill(bool presented) {
  const gpu::DeviceStats& stats = _device->Stats();
  PixelSize size = frameSize();
  double window = static_cast<double>(size.x) * size.y;
  if (presented)
    for (const gpu::IntRect& part : _device->LastRedrawnParts())
      _redrawnPixels += static_cast<double>(part.Area());
  if (stats.frames < _fillFrames + 60) return;
  double frames = stats.frames - _fillFrames;
  char line[192];
  std::snprintf(line, sizeof line,
                "Overdraw: %.2f screens shaded per frame, %.0f %% of the window redrawn, %.0f triangles in %.0f draws",
                (stats.shadedPixels - _fillPixels) / window / frames, 100 * _redrawnPixels / window / frames,
                static_cast<double>(stats.indices - _fillIndices) / 3 / frames,
                static_cast<double>(stats.drawCalls - _fillDraws) / frames);
  Log::Info(line);
  _fillFrames = stats.frames;
  _fillPixels = stats.shadedPixels;
  _fillIndices = stats.indices;
  _fillDraws = stats.drawCalls;
  _redrawnPixels = 0;
}

// Renders the frame into a new recording; false when a read-back during the frame carried it
// out already and ended the recording.
bool RenderSystem::RecordFrame() {
  _device->BeginRecording();
  try {
    RenderFrame();
  } catch (...) {
    _device->EndRecording(true);
    throw;
  }
  return _device->Recording();
}

// The frame is recorded before the device carries it out, so that what a later opaque
// picture hides is left out, and, when `skipIfStill`, a frame that matches the one the
// window shows is dropped whole (returns true).
bool RenderSystem::RenderRecorded(bool skipIfStill) {
  bool drawnBetween = _device->Submissions() != _shownSubmissions;
  bool recorded = RecordFrame();
  // The post target is made without depth and stencil, which take a software rasteriser off
  // its fast path; a frame that masks or tests depth in it is drawn again with them.
  if (recorded && _post && !_post->HasDepthStencil() && _device->WantedDepthStencil(*_post)) {
    _postDepthStencil = true;
    _post.reset();
    _device->EndRecording(false);
    recorded = RecordFrame();
  }
  std::uint64_t print = _device->RecordedFingerprint();
  bool still = skipIfStill && recorded && _shownValid && !drawnBetween && print == _shownPrint;
  _device->EndRecording(!still);
  if (still) ++_stillFrames;
  _drawnValid = recorded;
  _drawnPrint = print;
  return still;
}

void RenderSystem::Gather(Gathered& g) const {
  World& world = World::Current();
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->enabled()) g.cameras.push_back(c);
  // The stable sort leaves cameras of equal depth in the order the world listed them.
  std::stable_sort(g.cameras.begin(), g.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
    if (!r->enabled()) continue;
    (r->space() == Renderer::Space::ScreenOverlay ? g.overlay : g.world).push_back(r);
  }
}

void RenderSystem::RenderFrame() {
  _counts = {};
  if (!_device || !World::CurrentOrNull()) return;
  PixelSize size = frameSize();
  if (size != _lastFrameSize) {
    _lastFrameSize = size;
    _post.reset();
    resized.Invoke(size.x, size.y);
  }
  _renderedFrame = World::Current().clock().frameCount();
  Gathered g;
  Gather(g);

  // A window no camera clears would show whatever the last frame left.
  bool windowCleared = std::any_of(g.cameras.begin(), g.cameras.end(), [](const Camera* c) {
    return c->renderType == CameraRenderType::Base && !c->targetTexture && c->rect.x <= 0 && c->rect.y <= 0 &&
           c->rect.xMax() >= 1 && c->rect.yMax() >= 1 &&
           (c->clearFlags == CameraClearFlags::SolidColor || c->clearFlags == CameraClearFlags::Skybox);
  });
  _device->SetRenderTarget(nullptr);
  if (!windowCleared) _device->Clear(gpu::ClearValues{Color::Black(), true, std::uint8_t{0}});

  _postWanted = _bloomWanted = false;
  for (Camera* c : g.cameras)
    if (c->renderType == CameraRenderType::Base) RenderBaseCamera(*c, g);
  RenderOverlays(g);
  _device->SetRenderTarget(nullptr);
  _unpresented = true;
  _framesWithoutPost = _postWanted ? 0 : _framesWithoutPost + 1;
  if (_post && _framesWithoutPost > kPostIdleFrames) {
    _post.reset();
    _postDepthStencil = false;
  }
  _framesWithoutBloom = _bloomWanted ? 0 : _framesWithoutBloom + 1;
  if (_bloom && _bloom->GlowTarget() && _framesWithoutBloom > kPostIdleFrames)
    _bloom = std::make_unique<gpu::Bloom>(*_device);
}

std::shared_ptr<gpu::RenderTarget> RenderSystem::PostTarget(int width, int height) {
  _postWanted = true;
  if (_post && !_post->HasDepthStencil() && _device->WantedDepthStencil(*_post)) _postDepthStencil = true;
  if (!_post || _post->Width() != width || _post->Height() != height ||
      _post->HasDepthStencil() != _postDepthStencil) {
    gpu::RenderTargetOptions options;
    options.depthStencil = _postDepthStencil;
    // Read texel for pixel by the composite, and once per block of texels by the bright pass:
    // point sampling costs a software rasteriser a fraction of bilinear's four reads.
    options.texture = {gpu::TextureFilter::Point, gpu::TextureWrap::Clamp};
    _post = _device->CreateRenderTarget(width, height, options);
  }
  return _post;
}

void RenderSystem::RenderBaseCamera(Camera& base, const Gathered& g) {
  std::shared_ptr<gpu::RenderTarget> target;
  if (base.targetTexture) {
    target = base.targetTexture->target();
    if (!target) return;
  }
  int width = target ? target->Width() : _device->FrameWidth();
  int height = target ? target->Height() : _device->FrameHeight();
  gpu::IntRect viewport = gpu::IntRect::Intersect(ToIntRect(base.pixelRect()), {0, 0, width, height});
  if (viewport.Empty()) return;
  float aspect = base.aspect();

  if (base.bloomEnabled && _bloom) _bloomWanted = true;
  if (base.bloomEnabled && _bloom && base.bloom.additiveOnly) {
    // The glow first, so that the picture and the glow added onto it go to the rasteriser together.
    _bloom->settings = base.bloom;
    std::optional<gpu::IntRect> glowViewport = _bloom->BeginAdditive(width, height, viewport);
    if (glowViewport) {
      RenderCameraStack(base, _bloom->Stages().front(), *glowViewport, CameraClearFlags::Nothing, g, aspect);
      _bloom->EndAdditive();
    }
    RenderCameraStack(base, target, viewport, base.clearFlags, g, aspect);
    if (glowViewport) _bloom->AddAdditiveGlow(target);
    return;
  }

  std::shared_ptr<gpu::RenderTarget> drawTarget = target;
  bool post = base.bloomEnabled && _bloom;
  if (post) {
    drawTarget = PostTarget(width, height);
    post = drawTarget != nullptr;
    if (!post) drawTarget = target;
  }
  // Bloom writes the whole target back, so what lies outside this camera must be there.
  bool coversAll =
      viewport == gpu::IntRect{0, 0, width, height} &&
      (base.clearFlags == CameraClearFlags::SolidColor || base.clearFlags == CameraClearFlags::Skybox);
  if (post && !coversAll) _device->Blit(target.get(), drawTarget.get(), gpu::TextureFilter::Point);

  RenderCameraStack(base, drawTarget, viewport, base.clearFlags, g, aspect);
  if (post) {
    _bloom->settings = base.bloom;
    _bloom->Apply(drawTarget, target);
  }
}

void RenderSystem::RenderCameraStack(Camera& base, const std::shared_ptr<gpu::RenderTarget>& target,
                                     gpu::IntRect viewport, CameraClearFlags clear, const Gathered& g,
                                     float aspect) {
  RenderCameraPass(base, target, viewport, clear, g, aspect);
  for (const Ref<Camera>& ref : base.cameraStack) {
    Camera* overlay = ref.Get();
    if (!overlay || overlay == &base || !overlay->isActiveAndEnabled() ||
        overlay->renderType != CameraRenderType::Overlay)
      continue;
    RenderCameraPass(*overlay, target, viewport,
                     clear == CameraClearFlags::Nothing ? clear : CameraClearFlags::Depth, g, aspect);
  }
}

void RenderSystem::RenderCameraPass(Camera& camera, const std::shared_ptr<gpu::RenderTarget>& target,
                                    gpu::IntRect viewport, CameraClearFlags flags, const Gathered& g,
                                    float aspect) {
  ++_counts.cameras;
  _device->SetRenderTarget(target);
  _device->SetViewport(viewport);
  bool full = viewport == gpu::IntRect{0, 0, _device->TargetWidth(), _device->TargetHeight()};
  _device->SetScissor(full ? std::nullopt : std::optional<gpu::IntRect>(viewport));

  if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox)
    _device->Clear(gpu::ClearValues{camera.backgroundColor, true, std::uint8_t{0}});
  else if (flags == CameraClearFlags::Depth)
    _device->Clear(gpu::ClearValues{std::nullopt, true, std::uint8_t{0}});

  // An overlay camera draws with the shape of its base camera's picture.
  if (camera.hasAspectOverride()) aspect = camera.aspect();
  Mat4 vp = camera.ProjectionFor(aspect) * camera.worldToCameraMatrix();
  RenderContext ctx{*_device, *_batch, &camera, vp, _device->TargetWidth(), _device->TargetHeight(), this};

  std::vector<SpriteMask*> globalMasks;
  std::vector<Entry> entries;
  entries.reserve(g.world.size());
  for (Renderer* r : g.world) {
    if (!InMask(camera.cullingMask, *r)) continue;
    Bounds b;
    if (r->GetWorldBounds(b) && !Visible(b, vp)) {
      ++_counts.culled;
      continue;
    }
    if (auto* mask = dynamic_cast<SpriteMask*>(r)) {
      if (!mask->isCustomRangeActive()) {
        globalMasks.push_back(mask);
        continue;
      }
      entries.push_back({r, Entry::Action::MaskOn, SortingLayers::OrderOf(mask->backSortingLayerID()),
                         mask->backSortingOrder(), 1, 0});
      entries.push_back({r, Entry::Action::MaskOff, SortingLayers::OrderOf(mask->frontSortingLayerID()),
                         mask->frontSortingOrder(), 1, 0});
      continue;
    }
    entries.push_back({r, Entry::Action::Draw, SortingLayers::OrderOf(r->sortingLayerID()), r->sortingOrder(),
                       0, ViewDepth(camera, *r)});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
    if (a.order != b.order) return a.order < b.order;
    if (a.phase != b.phase) return a.phase < b.phase;
    return a.depth > b.depth;
  });

  _batch->Begin(vp);
  for (SpriteMask* m : globalMasks) DrawRenderer(*m, ctx);
  for (const Entry& e : entries) {
    if (e.action == Entry::Action::Draw) {
      DrawRenderer(*e.renderer, ctx);
    } else if (e.action == Entry::Action::MaskOn) {
      DrawRenderer(*e.renderer, ctx);
    } else {
      static_cast<SpriteMask*>(e.renderer)->DrawErase(ctx);
    }
  }
  _batch->End();
  _device->SetScissor(std::nullopt);
}

void RenderSystem::DrawRenderer(Renderer& r, RenderContext& ctx) {
  try {
    r.Draw(ctx);
    // Reached only when Draw returns, so a renderer that throws is neither marked as drawn this
    // frame nor counted.
    r._drawnFrame = _renderedFrame;
    ++_counts.renderers;
  } catch (const std::exception& ex) {
    // One failing renderer does not stop the others. Exceptions not derived from std::exception
    // pass through to RenderRecorded.
    ErrorOnce(r.TypeName() + " on " + r.name() + " failed to draw: " + ex.what());
  }
}

void RenderSystem::RenderOverlays(const Gathered& g) {
  if (g.overlay.empty()) return;
  // The gathered list is read-only here, so a copy is sorted: by layer, then order, with no depth
  // involved.
  std::vector<Renderer*> list = g.overlay;
  std::stable_sort(list.begin(), list.end(), [](const Renderer* a, const Renderer* b) {
    int la = SortingLayers::OrderOf(a->sortingLayerID()), lb = SortingLayers::OrderOf(b->sortingLayerID());
    if (la != lb) return la < lb;
    return a->sortingOrder() < b->sortingOrder();
  });
  _device->SetRenderTarget(nullptr);
  // Canvas masks start from a clean stencil, whatever the cameras left.
  _device->Clear(gpu::ClearValues{std::nullopt, false, std::uint8_t{0}});
  int w = _device->FrameWidth(), h = _device->FrameHeight();
  // One unit is one pixel, with the origin at the bottom left of the window.
  Mat4 vp = Mat4::Ortho(0, static_cast<float>(w), 0, static_cast<float>(h), -10000, 10000);
  // Overlay renderers get a null camera in their context and must be able to draw without one.
  RenderContext ctx{*_device, *_batch, nullptr, vp, w, h, this};
  _batch->Begin(vp);
  for (Renderer* r : list) DrawRenderer(*r, ctx);
  _batch->End();
}

gpu::Image RenderSystem::CaptureFrame() {
  if (!_device) return {};
  // Passing false means this frame is carried out even if it equals the shown one, since the
  // picture is needed.
  if (!_unpresented) RenderRecorded(false);  // after Present the window's contents are undefined
  gpu::Image image = gpu::CaptureScreenshot(*_device);
  // The window is shown opaque whatever alpha the cameras cleared to; so is its picture.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool RenderSystem::Screenshot(const std::string& path) {
  if (!_device) {
    Log::Error("Screenshot not saved, no graphics device: " + path);
    return false;
  }
  gpu::Image image = CaptureFrame();
  if (image.Empty()) {
    Log::Error("Screenshot not saved, nothing to capture: " + path);
    return false;
  }
  return gpu::SavePngFile(path, image);
}

}  // namespace engine
