// A game's bottom panel rises above the banner while it shows and settles back after.
#include <gtest/gtest.h>

#include "app/games/common/KeepAboveBanner.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "tests/kit/GameTest.h"

namespace {

// Sets a banner height in pixels on the test frame, steps the world and compares the panel's
// anchored position with where it began.
class KeepAboveBannerTest : public gametest::GameTest {};

TEST_F(KeepAboveBannerTest, ThePanelRisesByTheBannersHeightAndSettlesBack) {
  auto* canvas = engine::GameObject::Create("Canvas", nullptr, true)->AddComponent<engine::Canvas>();
  auto* panel = gametest::RectUnder(canvas->transform(), "Bar");
  panel->SetAnchoredPosition({10, -800});
  panel->gameObject().AddComponent<KeepAboveBanner>();
  tw.Step(2);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -800);
  frame.bannerPixels = 60;
  tw.Step();
  // The banner is measured in screen pixels and the panel in canvas units, hence the division: at
  // a scale factor of 2, 60 pixels would lift it by 30, to -770.
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -800 + 60 / canvas->scaleFactor());
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 10);
  frame.bannerPixels = 0;
  tw.Step();
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -800);
}

}  // namespace
