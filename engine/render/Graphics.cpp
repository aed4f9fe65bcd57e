/*
 * Draws immediately on the current render system's device, into a target remembered in one static
 * pointer. SetRenderTarget stores and binds that target; the view, clear and mesh calls go through
 * Bound, which binds it again if the device has moved to another. The blits take their destination
 * as an argument and leave the remembered target alone.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"

namespace engine {

namespace {
std::shared_ptr<RenderTexture>& Active() {
  // Shares ownership, so the target stays alive until another one, or null, is set.
  static std::shared_ptr<RenderTexture> active;
  return active;
}

// Binds the active target on the device, so a frame rendered in between does not leave
// the window bound under a paint layer's draws.
gpu::Device* Bound() {
  gpu::Device* device = RenderSystem::CurrentDevice();
  if (!device) return nullptr;
  std::shared_ptr<gpu::RenderTarget> target = Active() ? Active()->target() : nullptr;
  if (device->CurrentTarget() != target) device->SetRenderTarget(target);
  return device;
}

void DrawInto(gpu::Device& device, RenderTexture* destination, const gpu::Material& material) {
  // Must be saved before the target changes, so that a blit between other draws hands back the
  // state they were using.
  gpu::FrameState saved = device.SaveState();
  device.SetRenderTarget(destination ? destination->target() : nullptr);
  device.DrawFullscreen(material);
  device.RestoreState(std::move(saved));
}
}  // namespace

void Graphics::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
  // Stored even when there is no device; Bound then binds it on the first call that finds one.
  Active() = std::move(target);
  if (gpu::Device* device = RenderSystem::CurrentDevice())
    device->SetRenderTarget(Active() ? Active()->target() : nullptr);
}

const std::shared_ptr<RenderTexture>& Graphics::activeTarget() { return Active(); }

void Graphics::SetViewProjection(const Mat4& viewProjection) {
  if (gpu::Device* device = Bound()) device->SetViewProjection(viewProjection);
}

void Graphics::LoadOrtho() { SetViewProjection(Mat4::Ortho(0, 1, 0, 1, -1, 1)); }

void Graphics::LoadPixelMatrix() {
  // The size is read after Bound has put the target in place. The matrix is fixed from then on, so
  // call this again after switching to a target of another size.
  if (gpu::Device* device = Bound())
    device->SetViewProjection(Mat4::Ortho(0, static_cast<float>(device->TargetWidth()), 0,
                                          static_cast<float>(device->TargetHeight()), -1, 1));
}

void Graphics::ClearRenderTarget(bool clearDepth, bool clearColor, Color color) {
  gpu::Device* device = Bound();
  if (!device) return;
  gpu::ClearValues values;
  // No colour value means the colour is left as it is. The stencil is cleared together with depth
  // and has no switch of its own.
  values.color = clearColor ? std::optional<Color>(color) : std::nullopt;
  values.depth = clearDepth;
  if (clearDepth) values.stencil = 0;
  device->Clear(values);
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Mat4& matrix, const gpu::Material& material) {
  if (gpu::Device* device = Bound()) device->DrawMesh(mesh.View(), material, matrix);
}

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, const gpu::Material* material) {
  gpu::Device* device = RenderSystem::CurrentDevice();
  if (!device || !source || !source->target()) return;
  // Without a material this is a plain device copy, with no shader or state to set up.
  if (!material) {
    device->Blit(source->target().get(), destination ? destination->target().get() : nullptr);
    return;
  }
  // The main texture is set on a copy, because the material belongs to the caller and may be used
  // again with its own texture.
  gpu::Material m = *material;
  m.SetMainTexture(source->texture());
  DrawInto(*device, destination, m);
}

void Graphics::Blit(const std::shared_ptr<gpu::Texture>& source, RenderTexture* destination,
                    const gpu::Material& material) {
  gpu::Device* device = RenderSystem::CurrentDevice();
  if (!device || !source) return;
  // Also a copy, for the same reason; this overload serves textures that have no RenderTexture
  // around them.
  gpu::Material m = material;
  m.SetMainTexture(source);
  DrawInto(*device, destination, m);
}

}  // namespace engine
