// Screenshots: the window's frame read back and written as an upright PNG.
#include <png.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/render/gpu/Png.h"
#include "engine/render/gpu/Screenshot.h"

namespace engine::gpu::testing {
namespace {

// The file's rows as stored (top row first), read with libpng directly so a flip on the
// way in cannot hide a flip on the way out.
std::vector<std::uint8_t> RawRowsTopFirst(const std::string& path, int& width, int& height) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
  png.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rows(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rows.data(), 0, nullptr)) return {};
  width = static_cast<int>(png.width);
  height = static_cast<int>(png.height);
  return rows;
}

class GpuScreenshot : public GlTest {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }
  std::string path_ =
      (std::filesystem::temp_directory_path() / ("wendrix-shot-" + std::to_string(::getpid()) + ".png"))
          .string();
};

TEST_F(GpuScreenshot, TheWindowsFrameIsSavedUprightAndReadsBackTheSame) {
  device().Clear(Color{0, 0, 1, 1});
  int w = device().FrameWidth(), h = device().FrameHeight();
  device().SetScissor(IntRect{0, h / 2, w, h - h / 2});
  device().Clear(Color{1, 0, 0, 1});  // top half red
  device().SetScissor(std::nullopt);
  ASSERT_TRUE(SaveScreenshot(device(), path_));
  Image frame = device().ReadPixels(nullptr);
  device().Present();

  int fw = 0, fh = 0;
  std::vector<std::uint8_t> rows = RawRowsTopFirst(path_, fw, fh);
  ASSERT_EQ(fw, w);
  ASSERT_EQ(fh, h);
  EXPECT_EQ(rows[0], 255);  // first stored row: the top of the picture, red
  EXPECT_EQ(rows[2], 0);
  std::size_t last = (static_cast<std::size_t>(h) - 1) * w * 4;
  EXPECT_EQ(rows[last], 0);  // last stored row: the bottom, blue
  EXPECT_EQ(rows[last + 2], 255);

  std::optional<Image> loaded = LoadPngFile(path_);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->rgba, frame.rgba);
}

TEST_F(GpuScreenshot, ATargetCanBeSavedToo) {
  auto target = device().CreateRenderTarget(3, 5);
  device().SetRenderTarget(target);
  device().Clear(Color{0, 1, 0, 1});
  ASSERT_TRUE(SaveScreenshot(device(), path_, target.get()));
  std::optional<Image> loaded = LoadPngFile(path_);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 3);
  EXPECT_EQ(loaded->height, 5);
  EXPECT_TRUE(PixelNear(*loaded, 2, 4, {0, 255, 0, 255}, 0));
}

TEST(GpuScreenshotFiles, AnUnwritablePathIsLoggedNotFatal) {
  LogCapture log;
  EXPECT_FALSE(SavePngFile("/nonexistent-folder/shot.png", Image(2, 2, {1, 2, 3, 4})));
  EXPECT_TRUE(log.Contains("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace engine::gpu::testing
