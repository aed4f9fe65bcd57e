#pragma once
// One offscreen OpenGL window (64 x 64) for the drawing tests, shared by the whole program
// and handed to each test world's render system; tests skip when no context can be made.
#include <memory>

#include "UiTestKit.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/Device.h"

namespace engine::uitest {

inline constexpr int kFrame = 64;

std::shared_ptr<gpu::Device> SharedDevice();

class DrawTest : public UiTest {
 protected:
  void SetUp() override;
  // Steps a frame and reads the window back (bottom row first).
  gpu::Image Frame();
  // A canvas of one canvas unit per pixel over the 64 x 64 window.
  Canvas* PixelCanvas();
  // A rectangle placed by its bottom-left corner in window pixels.
  Image* PixelImage(const std::string& name, Transform& parent, Rect pixels, Color color);

  RenderSystem* render = nullptr;
};

::testing::AssertionResult PixelIs(const gpu::Image& image, int x, int y, Color expected, int tolerance = 3);

}  // namespace engine::uitest
