// How far baked pictures may shrink on a screen, and the halving that shrinks them.
#include <gtest/gtest.h>

#include "engine/render/PictureDensity.h"

namespace engine {
namespace {

TEST(PictureDensity, ReductionFollowsTheScreensFullerSide) {
  struct Case {
    int width, height, reduction;
  };
  for (Case c : {Case{1080, 1920, 1}, Case{720, 1280, 1}, Case{540, 960, 2}, Case{960, 540, 2},
                 Case{540, 1280, 1},  // tall and narrow: the height needs more than half
                 Case{270, 480, 4}, Case{100, 100, 4}, Case{2160, 3840, 1}, Case{0, 960, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(PictureReduction(c.width, c.height), c.reduction);
  }
}

TEST(PictureDensity, HalvingAveragesByAlphaSoEdgesKeepTheirColour) {
  gpu::Image image(4, 2, {0, 0, 0, 0});
  // Left block: one opaque red pixel among transparent black ones stays red, a quarter seen.
  image.Set(0, 0, {255, 0, 0, 255});
  // Right block: opaque white and opaque blue mix evenly.
  image.Set(2, 0, {255, 255, 255, 255});
  image.Set(3, 0, {0, 0, 255, 255});
  image.Set(2, 1, {255, 255, 255, 255});
  image.Set(3, 1, {0, 0, 255, 255});
  gpu::Image half = HalveImage(image);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.At(0, 0), (gpu::Pixel{255, 0, 0, 64}));
  EXPECT_EQ(half.At(1, 0), (gpu::Pixel{128, 128, 255, 255}));

  gpu::Image odd(3, 2, {9, 9, 9, 9});
  EXPECT_EQ(HalveImage(odd).width, 3);  // odd sides are left as they are
}

}  // namespace
}  // namespace engine
