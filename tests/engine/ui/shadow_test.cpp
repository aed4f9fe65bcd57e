// Soft shadows under graphics, and shadows that follow a button's state.
#include "UiTestKit.h"
#include "engine/ui/InteractiveShadow.h"
#include "engine/ui/SoftShadow.h"

namespace engine::uitest {
namespace {

TEST_F(UiTest, ASoftShadowDrawsTheShapeBeneathOffsetAndFaded) {
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("Card", canvas->transform(), {}, {100, 100});
  SoftShadow* shadow = SoftShadow::AddTo(img->gameObject());
  ASSERT_NE(shadow, nullptr);
  shadow->size = 10;
  shadow->offsetDistance = 5;
  UIMesh mesh;
  img->BuildMesh(mesh, {});
  ASSERT_GT(mesh.quads.size(), 2u);
  EXPECT_EQ(mesh.quads.back().color, Color::White());  // the picture itself, drawn last
  float lowest = 0, highest = -1000, widest = 0;
  float coverage = 0;  // alpha of the stack at the shadow's middle, as blending adds it up
  for (std::size_t i = 0; i + 1 < mesh.quads.size(); ++i) {
    const UIQuad& q = mesh.quads[i];
    lowest = std::min(lowest, q.corners[0].y);
    highest = std::max(highest, q.corners[2].y);
    widest = std::max(widest, q.corners[1].x - q.corners[0].x);
    coverage = coverage + q.color.a * (1 - coverage);
  }
  EXPECT_NEAR(lowest, -50 - 5 - 5, 1e-3f);   // 5 below, grown by half the soft edge
  EXPECT_NEAR(highest, 50 - 5 + 5, 1e-3f);
  EXPECT_NEAR(widest, 110, 1e-3f);
  EXPECT_NEAR(coverage, shadow->color.a, 1e-3f);
  EXPECT_EQ(SoftShadow::AddTo(img->gameObject()), nullptr);  // one is enough
  EXPECT_EQ(SoftShadow::AddTo(*GameObject::Create("Empty", nullptr, true)), nullptr);
}

TEST_F(UiTest, AnInteractiveShadowSinksWhileTheButtonIsPressed) {
  Canvas* canvas = MakeCanvas();
  Button* button = MakeButton("Play", canvas->transform(), {}, {300, 300}, nullptr);
  SoftShadow* shadow = SoftShadow::AddTo(button->gameObject());
  shadow->size = 10;
  shadow->offsetDistance = 5;
  button->gameObject().AddComponent<InteractiveShadow>();
  tw.Step();
  input.Down(Screen({}));
  tw.StepSeconds(0.2f);
  EXPECT_EQ(shadow->offsetDistance, 0);
  EXPECT_EQ(shadow->size, 0);
  input.Up();
  tw.StepSeconds(0.2f);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
  EXPECT_EQ(shadow->offsetDistance, 5);
  EXPECT_EQ(shadow->size, 10);
}

}  // namespace
}  // namespace engine::uitest
