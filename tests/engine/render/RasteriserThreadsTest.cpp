// How many threads the software rasteriser is given for a window.
#include <gtest/gtest.h>

#include "engine/render/gpu/gl/GlContext.h"

namespace engine::gpu::gl {
namespace {

// Zero means no extra threads. 720x1280 is 921,600 pixels and stays at zero, while 1080x1920 is
// 2,073,600 and gets as many threads as there are cores, up to four. With no cores reported the
// large window still gets one, not zero.
TEST(SoftwareRasteriserThreads, TheCallingThreadDrawsSmallWindowsAndAtMostFourDrawLargeOnes) {
  struct Case {
    int width, height;
    unsigned cores;
    int threads;
    const char* what;
  } cases[] = {
      {540, 960, 15, 0, "the default window"},
      {720, 1280, 15, 0, "under a million pixels"},
      {1080, 1920, 15, 4, "a tall full-HD window, many cores"},
      {1080, 1920, 2, 2, "no more threads than cores"},
      {1080, 1920, 0, 1, "a machine that reports no cores"},
      {0, 0, 15, 0, "no size yet"},
      {-5, 960, 15, 0, "a nonsense size"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SoftwareRasteriserThreads(c.width, c.height, c.cores), c.threads) << c.what;
}

}  // namespace
}  // namespace engine::gpu::gl
