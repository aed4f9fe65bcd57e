/*
 * Exercises the cutting game on its real template, following its rockets from waiting to launch,
 * flight, fall, cut and relaunch. A rocket at rest or cut has a static body and its collider off;
 * launching turns the collider on so that a swipe can reach it. Rockets stay put until Reveal, so
 * the cases about flight call it and step until IsFlying, while the one about launch positions
 * calls Reset directly. The trail and the rockets draw on one shared colour cycle, so who asks
 * first decides who gets which colour.
 */
#include <cmath>
#include <vector>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/fireworks/NinjaFireworkHandler.h"
#include "app/games/fireworks/NinjaGameHandler.h"
#include "app/games/fireworks/NinjaSwipeHandler.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/content/fireworks/FireworksFixture.h"

namespace fireworkstest {
namespace {

using namespace Grundle::Fireworks::FireworkNinja;
using engine::RigidbodyType2D;

class FireworkNinja : public FireworksTest {
 protected:
  engine::GameObject* game = nullptr;
  std::vector<NinjaFireworkHandler*> rockets;

  void SetUp() override {
    FireworksTest::SetUp();
    game = Build(content::templates::fireworks::BuildFireworkNinja);
    // The template counts its rockets from 1, so rockets[0] is the object named "Rocket1".
    for (int i = 1; i <= 4; ++i)
      rockets.push_back(Under<NinjaFireworkHandler>(*game, "Rocket" + std::to_string(i)));
  }
  static engine::Rigidbody2D& Body(NinjaFireworkHandler* rocket) {
    return *rocket->GetComponent<engine::Rigidbody2D>();
  }
  static bool ColliderOn(NinjaFireworkHandler* rocket) {
    return rocket->GetComponent<engine::Collider2D>()->enabled();
  }
  static engine::Color TrailColour() {
    return NinjaSwipeHandler::Instance()->GetComponent<engine::ParticleSystem>()->main.startColor.color();
  }
  // Leaves alpha out because the trail keeps its own when it takes on a colour. Exact comparison
  // works since the channels are copied, not computed.
  static bool SameRgb(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

TEST_F(FireworkNinja, RocketsWaitForTheRevealThenEachLaunchesWithinTwoSecondsInCycleOrder) {
  auto* handler = NinjaGameHandler::Instance();
  ASSERT_NE(handler, nullptr);
  ASSERT_EQ(rockets.size(), 4u);
  EXPECT_EQ(frame.upperPanel, handler->_notificationPanelImage);
  // Three seconds is longer than the two-second launch window, so a launch timer that started
  // before the reveal would have fired by now.
  tw.StepSeconds(3);
  for (auto* rocket : rockets) {
    EXPECT_FALSE(rocket->IsFlying());
    EXPECT_FALSE(ColliderOn(rocket));
    EXPECT_EQ(Body(rocket).bodyType(), RigidbodyType2D::Static);
  }
  // The trail took the first colour of the cycle when it started; the rockets take the
  // next ones in the order they launch.
  const auto& colours = handler->_fireworkColors;
  EXPECT_TRUE(SameRgb(TrailColour(), colours[0]));

  Reveal();
  double revealed = tw.time();
  std::vector<engine::Color> launchOrder;
  std::vector<bool> seen(rockets.size(), false);
  // The loop runs slightly past the two-second limit so that a late rocket is still recorded and
  // fails on its own time. Rockets that launch in the same frame are noted in index order.
  while (launchOrder.size() < rockets.size() && tw.time() < revealed + 2.2) {
    tw.Step();
    for (size_t i = 0; i < rockets.size(); ++i)
      if (!seen[i] && rockets[i]->IsFlying()) {
        seen[i] = true;
        launchOrder.push_back(rockets[i]->CurrentColor());
        EXPECT_LE(tw.time() - revealed, 2.0 + 2 * kFrame);
        EXPECT_TRUE(ColliderOn(rockets[i]));
      }
  }
  ASSERT_EQ(launchOrder.size(), rockets.size());
  // The shift by one is the colour the trail took: the first rocket to launch has colours[1], the
  // second colours[2], wrapping at the end of the list.
  for (size_t i = 0; i < launchOrder.size(); ++i)
    EXPECT_EQ(launchOrder[i], colours[(i + 1) % colours.size()]);
}

TEST_F(FireworkNinja, LaunchesStartOutsideTheMiddleBandAndArePushedTowardsTheCentre) {
  tw.Step();
  auto* handler = NinjaGameHandler::Instance();
  const float width = ScreenBoundsManager::GetScreenHalfWidth() - 1;
  EXPECT_FLOAT_EQ(handler->ScreenWidth(), width);
  int left = 0, right = 0;
  NinjaFireworkHandler* rocket = rockets[0];
  // Launches are random, so the ranges are tested over many. With even chances each side would get
  // about 150 of 300, and a demand for more than 100 leaves ample room for luck while still
  // catching a lopsided choice.
  for (int i = 0; i < 300; ++i) {
    rocket->Reset();
    engine::Vec3 at = rocket->transform().position();
    // Read straight after Reset with no step between, so gravity has not yet changed the speed.
    engine::Vec2 push = Body(rocket).velocity();  // unit mass: the impulse is the speed
    EXPECT_GE(std::abs(at.x), 2.0f);
    EXPECT_LE(std::abs(at.x), width + 1e-4f);
    EXPECT_FLOAT_EQ(at.y, -7.0f);
    EXPECT_GE(std::abs(push.x), 2.0f - 1e-3f);
    EXPECT_LE(std::abs(push.x), 3.5f + 1e-3f);
    // The push must point against the side it starts on: a rocket at x = -3 needs a positive push,
    // or it would leave the screen.
    EXPECT_TRUE(at.x < 0 ? push.x > 0 : push.x < 0) << "x " << at.x << " pushed " << push.x;
    EXPECT_GE(push.y, 13.0f - 1e-3f);
    EXPECT_LE(push.y, 16.0f + 1e-3f);
    (at.x < 0 ? left : right)++;
  }
  EXPECT_GT(left, 100);
  EXPECT_GT(right, 100);
}

TEST_F(FireworkNinja, AnUncutRocketIsRelaunchedFromTheBottomTheFrameItFallsToMinusFifteen) {
  Reveal();
  NinjaFireworkHandler* rocket = rockets[0];
  ASSERT_TRUE(StepUntil([&] { return rocket->IsFlying(); }, 2.5));
  float lowest = 0;
  bool relaunched = false;
  float previous = rocket->transform().position().y;
  // Six seconds of frames at sixty a second bound the wait, so a rocket that never comes back
  // fails the test instead of hanging it.
  for (int frame = 0; frame < 60 * 6 && !relaunched; ++frame) {
    tw.Step();
    float y = rocket->transform().position().y;
    EXPECT_GT(y, -15.0f) << "a fallen rocket stays below the screen";
    lowest = std::min(lowest, y);
    // A relaunch shows as a jump from below -13 to exactly the start height between two frames. A
    // rocket passing -7 on its way down does not count, as the frame before was higher.
    relaunched = previous < -13 && y == -7.0f;
    previous = y;
  }
  EXPECT_TRUE(relaunched);
  EXPECT_LT(lowest, -13.5f);
}

TEST_F(FireworkNinja, ACutRocketBurstsWhereItIsOnceAndFliesAgainAfterOneToTwoSeconds) {
  Reveal();
  NinjaFireworkHandler* rocket = rockets[0];
  ASSERT_TRUE(StepUntil([&] { return rocket->IsFlying(); }, 2.5));
  // Lets the rocket climb away from its start, so that hanging at `cutAt` later cannot be mistaken
  // for having been put back at the bottom.
  tw.StepSeconds(0.3f);
  auto* burst = rocket->_fireworkEffect.Get();
  engine::Vec3 cutAt = rocket->transform().position();
  engine::Color trailAlpha = TrailColour();

  // Differs from the swipe only in its pointer id. It has to come before the cut, since afterwards
  // the collider is off and ignoring it would prove nothing.
  Hover(*rocket);
  EXPECT_TRUE(rocket->IsFlying()) << "a hovering mouse cuts nothing";
  Enter(*rocket);
  Enter(*rocket);  // the same swipe again: the collider is already off
  EXPECT_EQ(Body(rocket).bodyType(), RigidbodyType2D::Static);
  EXPECT_FALSE(ColliderOn(rocket));
  EXPECT_TRUE(burst->gameObject().activeSelf());
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_TRUE(EffectPlaying());
  EXPECT_TRUE(SameRgb(TrailColour(), rocket->CurrentColor()));
  EXPECT_FLOAT_EQ(TrailColour().a, trailAlpha.a);

  double cut = tw.time();
  // One second is just short of the shortest wait accepted below, 1.1 seconds less a frame, so the
  // rocket must still be hanging there.
  tw.StepSeconds(1.0f);
  EXPECT_EQ(rocket->transform().position(), cutAt) << "it hangs where it was cut while it bursts";
  ASSERT_TRUE(StepUntil([&] { return rocket->IsFlying(); }, 1.5));
  double waited = tw.time() - cut;
  EXPECT_GE(waited, 1.1 - kFrame);
  EXPECT_LE(waited, 2.0 + 2 * kFrame);
  // The relaunch starts from the usual height and switches the burst object off again, which
  // leaves the rocket ready to be cut once more.
  EXPECT_FLOAT_EQ(rocket->transform().position().y, -7.0f);
  EXPECT_FALSE(burst->gameObject().activeSelf());
}

}  // namespace
}  // namespace fireworkstest
