#include <algorithm>
#include <vector>

#include "app/games/fireworks/DrawingSwipeHandler.h"
#include "app/games/fireworks/FireworkHandler.h"
#include "app/games/fireworks/FireworksManager.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "engine/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/content/fireworks/FireworksFixture.h"

namespace fireworkstest {
namespace {

using namespace Grundle::Fireworks::FireworkDrawing;

class FireworkDrawing : public FireworksTest {
 protected:
  engine::GameObject* game = nullptr;

  void SetUp() override {
    FireworksTest::SetUp();
    SetSounds(true);
    game = Build(content::templates::fireworks::BuildFireworkDrawing);
    // Most cases draw on a quiet sky; the guide's own case sets it going again.
    Guide().SetActive(false);
  }
  static engine::GameObject& Guide() { return *DrawingSwipeHandler::Instance()->_tutorialGO; }
  static FireworksManager& Manager() { return *FireworksManager::Instance(); }
  // Fireworks made so far, idle or not.
  static int Made() { return Manager().FireworksParent() ? Manager().FireworksParent()->childCount() : 0; }
  // At one firework a frame the pool is full well within the two seconds allowed. The idle count
  // is only a steady baseline after that, because a filling pool raises it on its own.
  void FillPool() {
    ASSERT_TRUE(StepUntil([] { return Made() == FireworksManager::MAX_COUNT; }, 2));
  }
  // Sets down a firework at `at`; whether the pool gave one.
  static bool Place(engine::Vec2 at, bool sound = true) {
    // Taken means exactly one fewer idle. No frame may run between the two counts, or a firework
    // coming back could hide the one given out.
    int before = Manager().IdleCount();
    Manager().PlaceFirework(at, sound);
    return Manager().IdleCount() == before - 1;
  }
  // The fireworks under "Fireworks Parent" that are bursting or about to.
  static std::vector<FireworkHandler*> Busy() {
    // The list is in child order. Callers take its last entry as the newest firework, which relies
    // on the pool giving them out in that same order.
    std::vector<FireworkHandler*> out;
    for (engine::Transform* t : Manager().FireworksParent()->children())
      if (auto* f = t->gameObject().GetComponent<FireworkHandler>(); f && f->IsBusy()) out.push_back(f);
    return out;
  }
};

TEST_F(FireworkDrawing, ThePoolFillsOneFireworkAFrameUpToFifty) {
  tw.Step();
  ASSERT_NE(Manager().FireworksParent(), nullptr);
  EXPECT_EQ(Manager().FireworksParent()->gameObject().name(), "Fireworks Parent");
  EXPECT_EQ(frame.upperPanel, Manager()._notificationPanelImage);
  int previous = Made();
  // Sixty frames are more than the pool needs, so the spare ones show that it stops at its limit
  // instead of growing on.
  for (int frame = 0; frame < 60; ++frame) {
    tw.Step();
    EXPECT_LE(Made() - previous, 1);
    previous = Made();
  }
  EXPECT_EQ(Made(), FireworksManager::MAX_COUNT);
  EXPECT_EQ(Manager().IdleCount(), FireworksManager::MAX_COUNT);
}

TEST_F(FireworkDrawing, FireworksAreSetDownAtLeastTwoApartAndTheFirstPointIsAlwaysTaken) {
  FillPool();
  struct Case {
    engine::Vec2 at;
    bool taken;
  };
  // The points form one sequence, each measured from the last accepted one. After {2, 0} is taken,
  // {3.5, 0} is only 1.5 away and refused; {4.1, 0} is 2.1 away and taken, although it lies just
  // 0.6 from the refused point.
  const Case cases[] = {
      {{0, 0}, true},                        // the first point of the game, wherever it is
      {{1.9f, 0}, false},                    // too close to the last one set down
      {{0, -1.99f}, false}, {{2, 0}, true},  // exactly two away
      {{3.5f, 0}, false},                    // measured from the last one set down, not the last point
      {{4.1f, 0}, true},    {{4.1f, 4.1f}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Place(c.at), c.taken) << c.at.x << ", " << c.at.y;
}

TEST_F(FireworkDrawing, ColoursRunThroughTheListInOrderAndWrap) {
  FillPool();
  const auto& colours = Manager()._fireworkColors;
  std::vector<engine::Color> got;
  // Points 3 apart clear the minimum distance. Going two past the end of the list makes the
  // colours wrap, so the firework after the last colour must have colours[0] again. No frame runs,
  // so nothing returns and the pool must hold them all.
  for (size_t i = 0; i < colours.size() + 2; ++i) {
    ASSERT_TRUE(Place({static_cast<float>(i) * 3, 0}));
    got.push_back(Busy().back()->GetComponent<engine::ParticleSystem>()->main.startColor.color());
  }
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], colours[i % colours.size()]);
}

TEST_F(FireworkDrawing, WithEveryFireworkBusyNothingIsSetDownUntilOneComesBack) {
  FillPool();
  // Lays out rows of ten, 3 apart both ways: number 23 lands at {9, 6}. The division is on whole
  // numbers, which keeps a row level.
  for (int i = 0; i < FireworksManager::MAX_COUNT; ++i)
    ASSERT_TRUE(Place({static_cast<float>(i % 10) * 3, i / 10 * 3.0f}));
  // This point is far from the last one, so only the empty pool can refuse it. The same point is
  // accepted later, so a refused point is not remembered as the last one set down.
  EXPECT_FALSE(Place({100, 100}));
  tw.StepSeconds(0.5f);
  EXPECT_FALSE(Place({100, 100})) << "bursting fireworks are not back yet";
  ASSERT_TRUE(StepUntil([] { return Manager().IdleCount() > 0; }, 3));
  EXPECT_TRUE(Place({100, 100}));
}

// The heaviest sky: every firework of the pool bursting at once. Its sparks stay within a
// budget the software rasteriser can draw in a frame, and every firework is back in the pool
// as soon as its longest-lived spark has faded (none lingers, invisible, holding the pool).
TEST_F(FireworkDrawing, AFullSkyStaysWithinItsSparkBudgetAndIsBackInThePoolOnceTheSparksFade) {
  constexpr int kSparkBudget = 1500;  // live particles of the whole game, trail included
  FillPool();
  auto* firework = Manager().FireworksParent()->GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
  ASSERT_NE(firework, nullptr);
  const float longest = FireworkHandler::kFireworkDelay + firework->main.startLifetime.max();
  for (int i = 0; i < FireworksManager::MAX_COUNT; ++i)
    ASSERT_TRUE(Place({static_cast<float>(i % 10) * 3 - 13, i / 10 * 3.0f - 6}));
  int most = 0;
  for (float t = 0; t < longest; t += 1.0f / 60) {
    tw.Step();
    int live = 0;
    for (auto* ps : game->GetComponentsInChildren<engine::ParticleSystem>()) live += ps->particleCount();
    most = std::max(most, live);
  }
  EXPECT_GT(most, FireworksManager::MAX_COUNT) << "the fireworks burst";
  EXPECT_LE(most, kSparkBudget);
  tw.Step(3);
  EXPECT_EQ(Manager().IdleCount(), FireworksManager::MAX_COUNT);
}

TEST_F(FireworkDrawing, TheGuideSetsDownSilentFireworksAndTheFirstTouchRemovesIt) {
  Guide().SetActive(true);
  FillPool();
  auto* trail = DrawingSwipeHandler::Instance();
  ASSERT_TRUE(trail->HasGuide());
  // The guide draws by itself: fireworks burst along its path, all without a sound.
  ASSERT_TRUE(StepUntil([] { return !Busy().empty(); }, 2));
  for (int frame = 0; frame < 90; ++frame) {
    tw.Step();
    for (auto* firework : Busy()) EXPECT_FALSE(firework->PlaysSound());
    EXPECT_FALSE(EffectPlaying());
  }

  // The guide must go and a firework with sound must appear within two frames of the touch; the
  // clip itself is looked for only after the delay before the burst.
  engine::Input::InjectDown(0, {270, 480});
  tw.Step(2);
  EXPECT_FALSE(trail->HasGuide());
  EXPECT_GE(TimeOf("Touch began"), 0);
  ASSERT_FALSE(Busy().empty());
  EXPECT_TRUE(Busy().back()->PlaysSound());
  tw.StepSeconds(0.55f);
  EXPECT_TRUE(EffectPlaying()) << "the child's firework bursts with the clip";
  EXPECT_NE(EffectsSource()->pitch(), 1.0f) << "played with a variation";
  // Injected input goes through static calls, so the finger is lifted and a frame run before the
  // test ends.
  engine::Input::InjectUp(0);
  tw.Step();
}

TEST_F(FireworkDrawing, AFingerHeldStillSetsDownOnlyItsFirstFirework) {
  FillPool();
  engine::Input::InjectDown(0, {200, 600});
  // One fewer idle than the full pool covers two things: no second firework was set down, and the
  // first has not yet come back after 40 frames.
  tw.Step(40);
  EXPECT_EQ(Manager().IdleCount(), FireworksManager::MAX_COUNT - 1);
  engine::Input::InjectUp(0);
  tw.Step();
}

}  // namespace
}  // namespace fireworkstest
