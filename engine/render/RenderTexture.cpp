/*
 * Holds the size, depth setting and sampling options, and makes the GPU target from them when
 * target(), texture(), Clear or ReadPixels first needs it. A new size drops the target and its
 * picture, and the next use makes another; filter and wrap changes go straight to a live target
 * and are also kept for the next one.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/Device.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : _width(std::max(1, width)), _height(std::max(1, height)), _depthBits(std::max(0, depthBits)) {}

void RenderTexture::SetSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  // Only this object's reference goes: a pointer taken earlier from target() or texture() still
  // refers to the old picture, so fetch it again after a resize.
  Release();
}

void RenderTexture::SetFilterMode(gpu::TextureFilter filter) {
  _options.filter = filter;
  if (_target) _target->ColorTexture()->SetFilter(filter);
}

void RenderTexture::SetWrapMode(gpu::TextureWrap wrap) {
  _options.wrap = wrap;
  if (_target) _target->ColorTexture()->SetWrap(wrap);
}

bool RenderTexture::Create(gpu::Device* device) {
  if (_target) return true;
  if (!device) device = RenderSystem::CurrentDevice();
  if (!device) {
    Log::Error("Render texture " + std::to_string(_width) + "x" + std::to_string(_height) +
               " not created: no graphics device");
    return false;
  }
  gpu::RenderTargetOptions options;
  options.depthStencil = _depthBits > 0;
  options.texture = _options;
  _target = device->CreateRenderTarget(_width, _height, options);
  return _target != nullptr;
}

void RenderTexture::Release() { _target.reset(); }

const std::shared_ptr<gpu::RenderTarget>& RenderTexture::target() {
  if (!_target) Create();
  return _target;
}

std::shared_ptr<gpu::Texture> RenderTexture::texture() {
  const auto& t = target();
  return t ? t->ColorTexture() : nullptr;
}

void RenderTexture::Clear(Color color) {
  gpu::Device* device = RenderSystem::CurrentDevice();
  // target() also makes the target here, which the use of _target below relies on.
  if (!device || !target()) return;
  // The state is put back at the end, so a Clear amid other drawing does not redirect it.
  gpu::FrameState saved = device->SaveState();
  device->SetRenderTarget(_target);
  device->Clear(gpu::ClearValues{color, true, std::uint8_t{0}});
  device->RestoreState(std::move(saved));
}

gpu::Image RenderTexture::ReadPixels() {
  gpu::Device* device = RenderSystem::CurrentDevice();
  if (!device || !target()) return {};
  return device->ReadPixels(_target.get());
}

}  // namespace engine
