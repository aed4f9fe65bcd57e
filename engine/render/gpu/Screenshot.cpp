/*
 * Reads a target's pixels back through the device and passes them to the PNG writer.
 */
#include "engine/render/gpu/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/gpu/Png.h"

namespace engine::gpu {

Image CaptureScreenshot(Device& device, const RenderTarget* target) { return device.ReadPixels(target); }

bool SaveScreenshot(Device& device, const std::string& path, const RenderTarget* target) {
  Image image = CaptureScreenshot(device, target);
  // An empty read-back stops here, before any file is touched, so an earlier screenshot at that
  // path stays.
  if (image.Empty()) {
    Log::Error("Screenshot not saved, nothing to capture: " + path);
    return false;
  }
  if (!SavePngFile(path, image)) return false;
  return true;
}

}  // namespace engine::gpu
