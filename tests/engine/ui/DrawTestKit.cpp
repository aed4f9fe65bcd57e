/*
 * Creates one hidden graphics device on first request and lends it to every drawing test through
 * its world's render system. The device outlives the single tests and is released by a gtest
 * environment after the last one. The remaining helpers place images in window pixels and compare
 * captured pixels.
 */
#include "DrawTestKit.h"

#include <cstdlib>
#include <string>

namespace engine::uitest {

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// source files initialise.
std::shared_ptr<gpu::Device>& Slot() {
  static std::shared_ptr<gpu::Device> device;
  return device;
}

// The device goes before SDL's own exit handlers run.
class DeviceEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { Slot().reset(); }
};
// Registered during static initialisation, before the tests run; gtest takes ownership of the
// object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new DeviceEnvironment);

}  // namespace

std::shared_ptr<gpu::Device> SharedDevice() {
  // Remembers a failed attempt as well, so later tests skip at once instead of trying to create a
  // device again.
  static bool tried = false;
  if (!tried) {
    tried = true;
    gpu::DeviceOptions options;
    options.width = kFrame;
    options.height = kFrame;
    options.hidden = true;
    options.vsync = false;
    options.resizable = false;
    // A video driver chosen through the environment takes precedence over headless mode.
    if (!std::getenv("SDL_VIDEODRIVER")) options.headless = true;
    Slot() = gpu::CreateDevice(options);
  }
  return Slot();
}

void DrawTest::SetUp() {
  auto device = SharedDevice();
  if (!device) GTEST_SKIP() << "No OpenGL context could be created (SDL offscreen/EGL on Mesa expected)";
  render = &tw.world().GetSystem<RenderSystem>();
  render->SetDevice(device);
  render->autoPresent = false;
}

gpu::Image DrawTest::Frame() {
  tw.Step();
  return render->CaptureFrame();
}

Canvas* DrawTest::PixelCanvas() {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 1;
  return canvas;
}

Image* DrawTest::PixelImage(const std::string& name, Transform& parent, Rect px, Color color) {
  RectTransform* rt = MakeRect(name, parent, {}, {px.width, px.height});
  // With anchors and pivot at the bottom left, the anchored position is the corner's own offset,
  // in pixels at scale 1.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({px.x, px.y});
  Image* image = rt->gameObject().AddComponent<Image>();
  image->SetColor(color);
  return image;
}

::testing::AssertionResult PixelIs(const gpu::Image& image, int x, int y, Color expected, int tolerance) {
  gpu::Pixel p = image.At(x, y), e = gpu::Pixel::FromColor(expected);
  // Each colour channel is judged alone: with tolerance 3, 103 passes for 100 and 104 does not.
  // Alpha is not compared.
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(p.r, e.r) || off(p.g, e.g) || off(p.b, e.b))
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p.r) << "," << int(p.g)
                                         << "," << int(p.b) << " not " << int(e.r) << "," << int(e.g) << ","
                                         << int(e.b);
  return ::testing::AssertionSuccess();
}

}  // namespace engine::uitest
