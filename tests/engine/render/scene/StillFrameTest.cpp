// A window's still frames: what did not change is not drawn or presented again, and every
// kind of change on screen still is.
#include <functional>

#include "SceneTestSupport.h"

namespace engine::scene_testing {
namespace {

class StillFrames : public NullSceneTest {
 protected:
  SpriteRenderer* sprite = nullptr;

  void SetUp() override {
    NullSceneTest::SetUp();
    render.skipStillFrames = true;
    AddCamera(4);
    sprite = AddSprite("Ball", SolidSprite(Color{1, 0, 0, 1}), {0, 0, 0});
    tw.Step();  // a renderer may set things up on its first draw, so that frame can differ from the next
    tw.Step();
    shown = Presented();
    still = render.stillFrames();
  }
  int Presented() { return null().Stats().frames; }
  int shown = 0;        // frames presented once the scene is up
  long long still = 0;  // and frames left out by then
};

TEST_F(StillFrames, AnUnchangedFrameIsNeitherDrawnNorPresented) {
  ASSERT_GE(shown, 1);
  int draws = null().Stats().drawCalls;
  tw.Step();
  tw.Step();
  EXPECT_EQ(Presented(), shown);
  EXPECT_EQ(null().Stats().drawCalls, draws);
  EXPECT_EQ(render.stillFrames(), still + 2);
}

// The changes run in turn on one scene, so their order matters: the sprite is hidden after the
// changes that need it in view, and the last two must bring a new frame without touching it.
TEST_F(StillFrames, EveryChangeOnScreenIsPresented) {
  struct Change {
    const char* what;
    std::function<void()> change;
  };
  std::vector<std::uint8_t> blue(4 * 4 * 4, 0);
  // Bytes 2 and 3 of each four-byte pixel are blue and alpha, so the 4 x 4 picture becomes opaque
  // blue.
  for (std::size_t i = 2; i < blue.size(); i += 4) blue[i] = blue[i + 1] = 255;
  std::shared_ptr<gpu::RenderTarget> painted = device().CreateRenderTarget(4, 4);
  Change changes[] = {
      {"moved",
       [&] {
         sprite->transform().SetPosition({1, 0, 0});
       }},
      {"tinted",
       [&] {
         sprite->SetColor(Color{1, 1, 1, 0.5f});
       }},
      {"texture pixels", [&] { sprite->sprite()->texture->Update(blue); }},
      {"hidden", [&] { sprite->gameObject().SetActive(false); }},
      {"painted between frames",
       [&] {
         // No sprite shows this target, yet painting it must still cause a new frame. The window
         // is made the target again before the step.
         device().SetRenderTarget(painted);
         device().Clear(Color::White());
         device().SetRenderTarget(nullptr);
       }},
      {"window exposed", [&] { render.Invalidate(); }},
  };
  for (Change& c : changes) {
    int before = Presented();
    c.change();
    tw.Step();
    EXPECT_EQ(Presented(), before + 1) << c.what;
    // With nothing changed since, a second step must add no frame: one change is worth exactly
    // one.
    tw.Step();
    EXPECT_EQ(Presented(), before + 1) << c.what << " (then still)";
  }
}

TEST_F(StillFrames, ASuspendedWindowDrawsNothingAndShowsTheFrameWhenBack) {
  render.suspended = true;
  sprite->transform().SetPosition({1, 0, 0});
  int draws = null().Stats().drawCalls;
  tw.Step();
  EXPECT_EQ(null().Stats().drawCalls, draws);
  EXPECT_EQ(Presented(), shown);
  render.suspended = false;
  tw.Step();
  EXPECT_EQ(Presented(), shown + 1);
}

}  // namespace
}  // namespace engine::scene_testing
