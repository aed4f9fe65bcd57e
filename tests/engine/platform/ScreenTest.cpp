/*
 * Checks the arithmetic of the safe area and the fallback for an unknown screen density.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/Screen.h"

namespace engine::platform {
namespace {

TEST(ScreenTest, SafeAreaIsTheScreenLessItsInsets) {
  Screen screen;
  screen.SetSize(1080, 1920);
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1080, 1920}));

  screen.SimulateNotch(88);
  // The notch takes 88 from the height, 1920 - 88 = 1832, while y stays 0, so y counts upwards
  // from the bottom edge.
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1080, 1832}));

  // The insets are left, right, top and bottom: 1080 - 10 - 20 = 1050 wide and 1920 - 88 - 34 =
  // 1798 high.
  screen.SetSafeAreaInsets({10, 20, 88, 34});
  EXPECT_EQ(screen.SafeArea(), (Rect{10, 34, 1050, 1798}));

  screen.SetSize(100, 50);  // a window shrunk below its insets
  // The height would be 50 - 88 - 34 = -72, so it is held at 0.
  EXPECT_EQ(screen.SafeArea(), (Rect{10, 34, 70, 0}));
}

TEST(ScreenTest, UnknownDpiReadsAsTheDesktopDefault) {
  Screen screen;
  EXPECT_EQ(screen.Dpi(), 96.0f);
  screen.SetDpi(401.5f);
  EXPECT_EQ(screen.Dpi(), 401.5f);
  for (float unknown : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    screen.SetDpi(unknown);
    EXPECT_EQ(screen.Dpi(), 96.0f);
  }
}

}  // namespace
}  // namespace engine::platform
