/*
 * Checks the star trail game: its black sky, the waiting time of a collectable, what collecting it
 * changes, and where it comes back. SetUp builds the game and gathers the three collectables by
 * name, and the tests then step the clock and enter one of them. Collecting shows up in two
 * places, the collectable's own firework and the start colour of the trail's particles, so both
 * are compared before and after a touch.
 */
#include <cmath>
#include <set>
#include <vector>

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/fireworks/StarTrailHandler.h"
#include "app/games/fireworks/TrailCollectableHandler.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/content/fireworks/FireworksFixture.h"

namespace fireworkstest {
namespace {

using namespace Grundle::Fireworks::StarTrail;

class StarTrail : public FireworksTest {
 protected:
  engine::GameObject* game = nullptr;
  std::vector<TrailCollectableHandler*> collectables;

  void SetUp() override {
    FireworksTest::SetUp();
    // Starting from white means that a black background can only have come from the game.
    frame.background = engine::Color::White();
    game = Build(content::templates::fireworks::BuildStarTrail);
    for (int i = 1; i <= 3; ++i)
      collectables.push_back(Under<TrailCollectableHandler>(*game, "Collectable" + std::to_string(i)));
  }
  // Returns a copy, so a colour read before a touch stays as it was when the trail later changes.
  static engine::Color TrailColour() {
    return StarTrailHandler::Instance()->GetComponent<engine::ParticleSystem>()->main.startColor.color();
  }
};

TEST_F(StarTrail, TheSkyIsBlackFromTheFirstFrame) {
  tw.Step();
  EXPECT_EQ(frame.background, (engine::Color{0, 0, 0, 1}));
}

TEST_F(StarTrail, ACollectableCanBeCollectedOnlyFromOneSecondOnAndOnlyOnceUntilItComesBack) {
  auto* star = collectables[0];
  auto* firework = star->_fireworkEffect.Get();
  // Stops just short of the one second a collectable waits. The touch that follows must leave both
  // the firework and the trail as they were.
  tw.StepSeconds(0.9f);
  engine::Color before = TrailColour();
  Enter(*star);
  EXPECT_FALSE(firework->gameObject().activeSelf());
  EXPECT_EQ(TrailColour(), before);

  ASSERT_TRUE(StepUntil([&] { return star->IsReady(); }, 0.3));
  // The time is checked as well, because StepUntil alone would accept a star that became ready too
  // early, say at 0.95 seconds.
  EXPECT_GE(tw.time(), 1.0);
  Enter(*star);
  EXPECT_TRUE(firework->gameObject().activeSelf());
  EXPECT_TRUE(firework->isPlaying());
  engine::Color collected = TrailColour();
  // Red, green and blue come from the star, but alpha does not, so the channels are compared one
  // by one.
  EXPECT_EQ(collected.r, star->CurrentColor().r);
  EXPECT_EQ(collected.g, star->CurrentColor().g);
  EXPECT_EQ(collected.b, star->CurrentColor().b);
  EXPECT_FLOAT_EQ(collected.a, before.a) << "the trail keeps its own alpha";

  // Sliding across it again within its waiting second changes nothing.
  tw.StepSeconds(0.3f);
  EXPECT_FALSE(star->IsReady());
  // The firework may still be playing from the first touch. Clearing it means that playing again
  // could only come from the second touch.
  firework->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  Enter(*star);
  EXPECT_FALSE(firework->isPlaying());
  ASSERT_TRUE(StepUntil([&] { return star->IsReady(); }, 0.8));
  EXPECT_FALSE(firework->gameObject().activeSelf());
}

TEST_F(StarTrail, CollectablesComeBackAllOverTheVisibleSkyAndNeverUnderThePanels) {
  // The margins are taken off the half sizes, so the limits hold on both sides of the centre
  // through the absolute value.
  const float halfWidth = ScreenBoundsManager::GetScreenHalfWidth() - TrailCollectableHandler::kSideMargin;
  const float halfHeight =
      ScreenBoundsManager::GetScreenHalfHeight() - TrailCollectableHandler::kTopBottomMargin;
  std::set<int> cells;
  auto* star = collectables[0];
  tw.Step();
  // If places were drawn evenly and independently, 25 of them would miss some quarter about 0.3%
  // of the time (4 times 0.75 to the power 25).
  for (int round = 0; round < 25; ++round) {
    ASSERT_TRUE(StepUntil([&] { return star->IsReady(); }, 1.5));
    engine::Vec3 at = star->transform().position();
    EXPECT_LE(std::abs(at.x), halfWidth + 1e-4f);
    EXPECT_LE(std::abs(at.y), halfHeight + 1e-4f);
    // Numbers the quarters 0 to 3: right adds 1 and top adds 2, so (3, -2) gives 1 and (-1, 4)
    // gives 2.
    cells.insert((at.x > 0 ? 1 : 0) + (at.y > 0 ? 2 : 0));
    // Collecting the star is what sends it to a new place for the next round.
    Enter(*star);
  }
  EXPECT_EQ(cells.size(), 4u) << "they spread over every quarter of the sky, not just the centre";
}

}  // namespace
}  // namespace fireworkstest
