/*
 * Picks the backend: null when asked for, otherwise OpenGL, and if that cannot start, either
 * nullptr or, with fallbackToNull, a null device and a warning.
 */
#include "engine/core/Log.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/gl/GlDevice.h"
#include "engine/render/null/NullDevice.h"

namespace engine::gpu {

std::unique_ptr<Device> CreateDevice(const DeviceOptions& options) {
  if (options.backend == Backend::Null) return NullDevice::Create(options);
  if (std::unique_ptr<Device> device = gl::GlDevice::Create(options)) return device;
  if (!options.fallbackToNull) return nullptr;
  Log::Warning("No GPU available: drawing nothing, with the null device");
  return NullDevice::Create(options);
}

}  // namespace engine::gpu
