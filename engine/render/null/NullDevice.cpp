/*
 * Plays the GPU's part in CPU memory. The frame and the render targets are plain images, and
 * clears, blits and read-backs reach them through PixelsOf, which maps a null target to the frame.
 * Draws touch no pixels: SubmitDraw copies the command and the current device state into draws_.
 * SubmitPresent hands that list to lastFrameDraws_ and starts an empty one, so readers can look at
 * the frame being built or the one last presented.
 */
#include "engine/render/null/NullDevice.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/null/NullTexture.h"

namespace engine::gpu {

namespace {

class NullRenderTarget final : public RenderTarget {
 public:
  // The base is initialised before pixels_, so it copies the pointer before the member takes it by
  // move, and both share one texture.
  NullRenderTarget(std::shared_ptr<NullTexture> color, bool depthStencil)
      : RenderTarget(color, depthStencil), pixels_(std::move(color)) {}
  // The texture is shared, so its pixels can change through a const target (read-backs take const).
  Image& Pixels() const { return pixels_->Pixels(); }

 private:
  std::shared_ptr<NullTexture> pixels_;
};

}  // namespace

std::unique_ptr<NullDevice> NullDevice::Create(const DeviceOptions& options) {
  std::unique_ptr<NullDevice> device(new NullDevice(options.width, options.height));
  device->Initialise();
  return device;
}

void NullDevice::SetFrameSize(int width, int height) { frame_ = Image(width, height); }

std::shared_ptr<Texture> NullDevice::NewTexture(int width, int height, const std::uint8_t* rgba,
                                                TextureOptions options) {
  return std::make_shared<NullTexture>(width, height, options, rgba);
}

std::shared_ptr<RenderTarget> NullDevice::NewRenderTarget(int width, int height,
                                                          RenderTargetOptions options) {
  auto color = std::make_shared<NullTexture>(width, height, options.texture, nullptr);
  return std::make_shared<NullRenderTarget>(std::move(color), options.depthStencil);
}

// Nothing to compile, but an empty stage is a mistake the GPU would have caught.
bool NullDevice::CompileShader(int, const std::string& name, const ShaderSource& source) {
  if (source.vertex.empty() || source.fragment.empty()) {
    Log::Error("Shader " + name + " failed to compile: a stage has no source");
    return false;
  }
  return true;
}

Image* NullDevice::PixelsOf(const RenderTarget* target) {
  if (!target) return &frame_;
  auto* own = dynamic_cast<const NullRenderTarget*>(target);
  if (!own) {
    ErrorOnce("A render target from another device was used with the null device; ignored");
    return nullptr;
  }
  return &own->Pixels();
}

void NullDevice::SubmitClear(const ClearValues& values) {
  Image* pixels = PixelsOf(CurrentTarget().get());
  // Without a colour there is nothing to do, as no depth or stencil values are kept here.
  if (!pixels || !values.color) return;
  IntRect area{0, 0, pixels->width, pixels->height};
  // Clipping to the image keeps the row copies below inside the pixel buffer when the scissor
  // reaches past an edge.
  if (Scissor()) area = IntRect::Intersect(area, *Scissor());
  if (area.Empty()) return;
  Pixel fill = Pixel::FromColor(*values.color);
  // One row is built, then copied: full-screen clears happen every frame in logic tests.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(area.width) * 4);
  for (std::size_t i = 0; i < row.size(); i += 4) std::memcpy(&row[i], &fill, 4);
  for (int y = area.y; y < area.y + area.height; ++y)
    std::memcpy(&pixels->rgba[(static_cast<std::size_t>(y) * pixels->width + area.x) * 4], row.data(),
                row.size());
}

void NullDevice::SubmitDraw(const DrawCommand& command) {
  // A full list drops later draws rather than earlier ones, which bounds memory, since a record
  // holds its whole geometry.
  if (draws_.size() >= kMaxRecords) {
    WarningOnce("Null device: more than " + std::to_string(kMaxRecords) +
                " draws in one frame; the rest are counted but not recorded");
    return;
  }
  DrawRecord record;
  record.shader = command.shaderName;
  record.material = command.material;
  record.state = command.state;
  record.model = command.model;
  record.viewProjection = ViewProjection();
  // The geometry is copied so that the record stays valid after the caller reuses its buffers.
  record.vertices.assign(command.vertices.begin(), command.vertices.end());
  record.indices.assign(command.indices.begin(), command.indices.end());
  record.topology = command.topology;
  record.targetId = CurrentTarget() ? CurrentTarget()->Id() : 0;
  record.viewport = Viewport();
  record.scissor = Scissor();
  draws_.push_back(std::move(record));
}

// Nearest-pixel scaling whatever the filter: the pixels only need to be plausible.
void NullDevice::SubmitBlit(const RenderTarget* source, RenderTarget* destination, TextureFilter) {
  Image* from = PixelsOf(source);
  Image* to = PixelsOf(destination);
  if (!from || !to || from->Empty() || to->Empty()) return;
  // Source and destination may be the same image, so reads go through a copy that the writes
  // cannot disturb. Integer division picks the source pixel: going from 2 wide to 4 wide, x of 0,
  // 1, 2, 3 reads 0, 0, 1, 1.
  Image copy = *from;
  for (int y = 0; y < to->height; ++y)
    for (int x = 0; x < to->width; ++x)
      to->Set(x, y, copy.At(x * copy.width / to->width, y * copy.height / to->height));
}

Image NullDevice::SubmitReadPixels(const RenderTarget* target) {
  Image* pixels = PixelsOf(target);
  return pixels ? *pixels : Image();
}

void NullDevice::SubmitPresent() {
  lastFrameDraws_ = std::move(draws_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before the next
  // frame records into it.
  draws_.clear();
}

}  // namespace engine::gpu
