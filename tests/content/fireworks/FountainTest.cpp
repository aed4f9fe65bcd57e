/*
 * Checks the row of fountain launchers: when touches begin to count, which fountain and colour
 * each launcher gets, and when it may fire again. SetUp builds the game without stepping, so a
 * test can still touch it or change its data before the first frame. The launchers come from the
 * shared FountainHandler instance, and their order there is what pairs them with the colours.
 */
#include <algorithm>
#include <cmath>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/fireworks/FountainHandler.h"
#include "app/games/fireworks/FountainTouchHandler.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "engine/core/RectTransform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/content/fireworks/FireworksFixture.h"

namespace fireworkstest {
namespace {

using namespace Grundle::Fireworks::FountainGame;

class Fountain : public FireworksTest {
 protected:
  engine::GameObject* game = nullptr;

  void SetUp() override {
    // The base SetUp has to run first, since Build and the stepped world belong to the fixture.
    FireworksTest::SetUp();
    game = Build(content::templates::fireworks::BuildFountain);
  }
  std::vector<FountainTouchHandler*> Launchers() const {
    std::vector<FountainTouchHandler*> out;
    for (const auto& rect : FountainHandler::Instance()->_fountainLaunchers)
      out.push_back(rect->gameObject().GetComponent<FountainTouchHandler>());
    return out;
  }
  // The bounce scales the launcher's first child, not the launcher itself.
  static engine::Transform& Picture(FountainTouchHandler* launcher) {
    return *launcher->transform().GetChild(0);
  }
  // How far the launcher's picture swells or squashes over the next `frames` frames.
  float Bounce(FountainTouchHandler* launcher, int frames) {
    // Keeps the largest distance of the x scale from 1, so a squash to 0.95 and a swell to 1.05
    // both give about 0.05, and 0 means the picture never moved.
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      tw.Step();
      most = std::max(most, std::abs(Picture(launcher).localScale().x - 1));
    }
    return most;
  }
};

TEST_F(Fountain, TouchesOfTheFirstFrameDoNothingThenEachLauncherHasItsFountainAtHeightMinusFour) {
  auto launchers = Launchers();
  ASSERT_EQ(launchers.size(), 5u);
  // No frame has run yet, so the game is inactive and there is no fountain to fire. The touch must
  // pass without effect.
  Enter(*launchers[0]);
  EXPECT_FALSE(FountainHandler::IsGameActive());
  EXPECT_EQ(launchers[0]->Fountain(), nullptr);

  tw.Step(2);
  ASSERT_TRUE(FountainHandler::IsGameActive());
  EXPECT_GE(TimeOf("Start me Aaya kya"), 0);
  EXPECT_EQ(FountainHandler::Instance()->FountainParticleEffectsParent()->gameObject().name(),
            "Fountain Particle Effects");
  const auto& colours = FountainHandler::Instance()->_fountainColors;
  for (size_t i = 0; i < launchers.size(); ++i) {
    engine::ParticleSystem* fountain = launchers[i]->Fountain();
    ASSERT_NE(fountain, nullptr);
    EXPECT_FALSE(fountain->isPlaying());
    // A fountain takes its x from its launcher, while its height is fixed at -4 wherever the
    // launcher stands.
    EXPECT_FLOAT_EQ(fountain->transform().position().x, launchers[i]->transform().position().x);
    EXPECT_FLOAT_EQ(fountain->transform().position().y, -4.0f);
    // Colours are matched by index: launcher 0 gets colour 0, and so on. Reordering either list
    // changes the pairs.
    EXPECT_EQ(fountain->main.startColor.color(), colours[i]);
  }
}

TEST_F(Fountain, SlidingAlongTheRowFiresEachLauncherOnceAndAPlayingOneIgnoresTouches) {
  tw.Step(2);
  auto launchers = Launchers();
  Hover(*launchers[0]);
  EXPECT_FALSE(launchers[0]->Fountain()->isPlaying()) << "a hovering mouse fires nothing";
  // All five are entered before any frame passes, so firing one launcher must not hold back the
  // next.
  for (auto* launcher : launchers) Enter(*launcher);
  for (auto* launcher : launchers) EXPECT_TRUE(launcher->Fountain()->isPlaying());
  EXPECT_TRUE(EffectPlaying());

  tw.StepSeconds(0.6f);  // the bounce is over, the fountain still plays
  ASSERT_TRUE(launchers[2]->Fountain()->isPlaying());
  Enter(*launchers[2]);
  // Comparing with exactly zero works because the first bounce has ended and the picture rests at
  // a scale of 1. A touch that restarted it would show within these 12 frames.
  EXPECT_EQ(Bounce(launchers[2], 12), 0.0f) << "no second bounce";

  // Once its sparks are gone the launcher fires again.
  ASSERT_TRUE(StepUntil([&] { return !launchers[2]->Fountain()->isPlaying(); }, 4));
  Enter(*launchers[2]);
  EXPECT_TRUE(launchers[2]->Fountain()->isPlaying());
  // The same 12 frames now have to show a visible bounce, which also proves that the zero measured
  // earlier was not a blind measurement.
  EXPECT_GT(Bounce(launchers[2], 12), 0.02f);
}

TEST_F(Fountain, MoreLaunchersThanColoursMakesNoFountainsAndEveryTouchIsIgnored) {
  // Leaves four colours for five launchers. This has to come before the steps, because the counts
  // are compared when the game starts and makes its fountains.
  FountainHandler::Instance()->_fountainColors.pop_back();
  tw.Step(2);
  EXPECT_GE(TimeOf("Fountain launcher is not equal to fountain colors count!"), 0);
  for (auto* launcher : Launchers()) {
    Enter(*launcher);
    // The mismatch is all or nothing: the four launchers that still have a colour get no fountain
    // either.
    EXPECT_EQ(launcher->Fountain(), nullptr);
  }
  EXPECT_FALSE(EffectPlaying());
}

}  // namespace
}  // namespace fireworkstest
