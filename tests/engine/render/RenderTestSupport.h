#pragma once
// Shared pieces of the render tests: one OpenGL device for the whole program (skipped
// with a message when no context can be made), log capture and pixel checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gpu/Device.h"

namespace engine::gpu::testing {

// Frame size of the shared device.
inline constexpr int kFrameSize = 64;

// The program's OpenGL device, made on first use; nullptr when no context can be made.
Device* SharedGlDevice();

// Tests that need the GPU: skips when there is none and resets the frame state.
class GlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  Device& device() { return *device_; }

 private:
  Device* device_ = nullptr;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  bool Contains(const std::string& text) const;
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  Event<LogLevel, const std::string&>::Id id_;
};

// Projection that maps pixel coordinates of a w x h target onto it (origin bottom left).
Mat4 PixelProjection(int width, int height);
// An axis-aligned rectangle in pixel coordinates of the current target, through `material`.
void DrawPixelRect(Device& device, Rect pixels, const Material& material, Color color = Color::White(),
                   Rect uv = {0, 0, 1, 1});
// The same in pixel coordinates of a `width` x `height` picture whatever the target's size
// or viewport (drawing a picture again into a smaller target, as the bloom does).
void DrawPictureRect(Device& device, Rect pixels, const Material& material, int width, int height,
                     Color color = Color::White());
Material SolidColor(Color color);

// Each channel within `tolerance` (in 0..255 steps).
::testing::AssertionResult PixelNear(const Image& image, int x, int y, Pixel expected, int tolerance = 2);
Pixel ToPixel(Color c);
// The largest difference of any one channel between two pictures of the same size.
int WorstChannelDifference(const Image& a, const Image& b);

}  // namespace engine::gpu::testing
