#pragma once
// Screenshots: what a target (or the window's frame so far) shows, as an upright PNG.
// Read the window before Device::Present, after which its contents are undefined.
#include <string>

#include "engine/render/gpu/Device.h"

namespace engine::gpu {

// The image read back from `target` (nullptr: the window). Bottom row first, as always.
Image CaptureScreenshot(Device& device, const RenderTarget* target = nullptr);
// Captures and writes `path`; false (logged) when the file cannot be written.
bool SaveScreenshot(Device& device, const std::string& path, const RenderTarget* target = nullptr);

}  // namespace engine::gpu
