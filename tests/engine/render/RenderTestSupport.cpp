/*
 * Keeps the render tests on one device by creating it on first request and storing it in a static
 * slot, which a global test environment empties when the run ends. GlTest::SetUp fetches that
 * device before each test and either skips the test or resets what an earlier one left behind. The
 * drawing helpers set the view-projection and then share one quad routine, and the checks compare
 * pixels of pictures already read back.
 */
#include "RenderTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu::testing {

namespace {

std::unique_ptr<Device>& Slot() {
  static std::unique_ptr<Device> device;
  return device;
}

// Tears the device down before SDL's own exit handlers run.
class GlEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { Slot().reset(); }
};
// Registered during static initialisation, so it is in place before the tests start. GoogleTest
// takes ownership of the environment and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GlEnvironment);

}  // namespace

Device* SharedGlDevice() {
  // Records the attempt, not its success: after a failure every later call returns nullptr at once
  // instead of trying again, and after TearDown the device is not made anew.
  static bool tried = false;
  if (!tried) {
    tried = true;
    DeviceOptions options;
    options.width = kFrameSize;
    options.height = kFrameSize;
    options.hidden = true;
    options.vsync = false;
    options.resizable = false;
    // Tests run without a display: the offscreen driver unless the caller chose another.
    if (!std::getenv("SDL_VIDEODRIVER")) options.headless = true;
    Slot() = CreateDevice(options);
  }
  return Slot().get();
}

void GlTest::SetUp() {
  device_ = SharedGlDevice();
  // The skip returns from SetUp and the test body does not run, so device() is not reached with a
  // null pointer.
  if (!device_) GTEST_SKIP() << "No OpenGL context could be created (SDL offscreen/EGL on Mesa expected)";
  device_->SetRenderTarget(nullptr);
  device_->SetViewProjection(Mat4{});
  device_->ResetStats();
  device_->ForgetWindow();  // what an earlier test left in the window is not this test's frame
}

LogCapture::LogCapture() {
  // The listener holds this object's address, so the destructor has to remove it by its id before
  // lines_ goes away.
  id_ = Log::Lines().Add([this](LogLevel, const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::Lines().Remove(id_); }

bool LogCapture::Contains(const std::string& text) const {
  for (const std::string& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

Mat4 PixelProjection(int width, int height) {
  return Mat4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
}

namespace {

// The quad under the view-projection already set.
void DrawQuad(Device& device, Rect pixels, const Material& material, Color color, Rect uv) {
  // Corners run from bottom left through bottom right and top right to top left, and the two
  // triangles share the diagonal from 0 to 2.
  Vertex v[4] = {{{pixels.x, pixels.y, 0}, {uv.x, uv.y}, color},
                 {{pixels.xMax(), pixels.y, 0}, {uv.xMax(), uv.y}, color},
                 {{pixels.xMax(), pixels.yMax(), 0}, {uv.xMax(), uv.yMax()}, color},
                 {{pixels.x, pixels.yMax(), 0}, {uv.x, uv.yMax()}, color}};
  std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
  device.DrawVertices(v, indices, material);
}

}  // namespace

void DrawPixelRect(Device& device, Rect pixels, const Material& material, Color color, Rect uv) {
  // Measures the current target, so the render target must be set before this call. The projection
  // stays set afterwards.
  device.SetViewProjection(PixelProjection(device.TargetWidth(), device.TargetHeight()));
  DrawQuad(device, pixels, material, color, uv);
}

void DrawPictureRect(Device& device, Rect pixels, const Material& material, int width, int height,
                     Color color) {
  device.SetViewProjection(PixelProjection(width, height));
  DrawQuad(device, pixels, material, color, {0, 0, 1, 1});
}

int WorstChannelDifference(const Image& a, const Image& b) {
  EXPECT_EQ(a.rgba.size(), b.rgba.size());
  int worst = 0;
  // A size mismatch only records a failure and carries on, so the loop stops at the shorter
  // picture.
  for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
    worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
  return worst;
}

Material SolidColor(Color color) {
  Material m(shaders::kUnlitColor);
  m.SetColor("_Color", color);
  return m;
}

Pixel ToPixel(Color c) { return Pixel::FromColor(c); }

::testing::AssertionResult PixelNear(const Image& image, int x, int y, Pixel expected, int tolerance) {
  Pixel got = image.At(x, y);
  auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b) &&
      near(got.a, expected.a))
    return ::testing::AssertionSuccess();
  auto text = [](Pixel p) {
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "(%d, %d, %d, %d)", p.r, p.g, p.b, p.a);
    return std::string(buffer);
  };
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << text(got) << ", expected "
                                       << text(expected) << " within " << tolerance;
}

}  // namespace engine::gpu::testing
