/*
 * Plays the pop-it game with touches and simulated time on two small toys built from kToys.
 * Pressing a toy's last raised pop starts a pause with touches blocked, then a half turn during
 * which its pops rise again; the tests follow that sequence through the handler's counters, the
 * toy's angle and the log. The tabs swap toys behind a growing circle, and a hidden toy keeps its
 * state. SetUp leaves the game started on toy 0, which has six pops; toy 1 has four.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/games/popping/popit/PopHandler.h"
#include "app/games/popping/popit/PopItGameHandler.h"
#include "app/games/popping/popit/PopItToyHandler.h"
#include "app/games/popping/popit/PopSetHandler.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/app/games/popping/PoppingFixture.h"

using namespace engine;
using namespace VidOvEzuzu::Common::Scripts;
using poppingtest::Clip;
using poppingtest::Picture;
using poppingtest::RectUnder;
using poppingtest::Tone;

namespace {

// Toys of sets of different sizes; set i shows sprites "n<i>" raised and "p<i>" pressed.
const std::vector<std::vector<int>> kToys = {{3, 1, 2}, {2, 2}};

// Builds the name from one digit, so it holds for set and toy numbers 0 to 9.
std::string Face(char kind, int set) { return std::string{kind, static_cast<char>('0' + set)}; }

GameObject* MakeToy(Transform* parent, const std::vector<int>& sets, int index) {
  GameObject* toy = GameObject::Create(Face('T', index), parent);
  auto* handler = toy->AddComponent<PopItToyHandler>();
  for (size_t s = 0; s < sets.size(); ++s) {
    GameObject* set = GameObject::Create("Set", &toy->transform());
    for (int p = 0; p < sets[s]; ++p) {
      GameObject* pop = GameObject::Create("Pop", &set->transform());
      pop->AddComponent<SpriteRenderer>();
      pop->AddComponent<PopHandler>();
    }
    const int i = static_cast<int>(s);
    // Sprite pairs are added in the same order as the set children, raised face first, so pair i
    // belongs to child i. Changing one order without the other would give sets the wrong faces.
    handler->_popSprites.push_back({Picture(Face('n', i)), Picture(Face('p', i))});
  }
  return toy;
}

class PopIt : public poppingtest::PoppingTest {
 protected:
  PopItGameHandler* game = nullptr;
  Clip pop = Tone("pop", 0.1), flip = Tone("flip", 0.3);
  std::vector<Toggle*> tabs;

  void SetUp() override {
    PoppingTest::SetUp();
    AddFacade();
    Build([this](Transform* parent) {
      GameObject* root = GameObject::Create("PopIt", parent);
      game = root->AddComponent<PopItGameHandler>();
      game->_popSound = pop;
      game->_flipSound = flip;
      game->_popItBg = Tone("music", 4);
      game->_notificationPanelBackground = Picture("panel");
      Transform* toys = &GameObject::Create("Toys", &root->transform())->transform();
      for (size_t i = 0; i < kToys.size(); ++i) MakeToy(toys, kToys[i], static_cast<int>(i));
      game->_toysParentTransform = toys;
      game->_transitionPanel = &GameObject::Create("Circle", &root->transform())->transform();
      Transform* row = RectUnder(root->transform(), "Tabs");
      auto* group = row->gameObject().AddComponent<ToggleGroup>();
      for (size_t i = 0; i < kToys.size(); ++i) {
        auto* toggle = RectUnder(*row, "Tab")->gameObject().AddComponent<Toggle>();
        // The first tab is marked as on without notifying, so building the row does not look like
        // a tab change. Tabs are made in the order of the toys, and the tests use one index for
        // both.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        tabs.push_back(toggle);
      }
      game->_contentRect = row;
      return root;
    });
    tw.Step();
  }

  Transform& Toy(int i) const { return *game->_toysParentTransform->GetChild(i); }
  PopItToyHandler& Handler(int i) const { return *Toy(i).gameObject().GetComponent<PopItToyHandler>(); }
  // Passing true takes in inactive objects too, so a hidden toy's pops can still be counted. The
  // pops come set by set: in toy 0, indexes 0 to 2 are the first set, 3 the second, 4 and 5 the
  // third.
  std::vector<PopHandler*> Pops(int toy) const { return Toy(toy).gameObject().GetComponentsInChildren<PopHandler>(true); }
  int Pressed(int toy) const {
    int n = 0;
    for (PopHandler* p : Pops(toy)) n += p->IsPopped() ? 1 : 0;
    return n;
  }
  void PressAll(int toy) {
    for (PopHandler* p : Pops(toy)) Click(*p);
  }
  float Angle(int toy) const {
    // fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270; results lie from 0
    // up to 360.
    float y = std::fmod(Toy(toy).localEulerAngles().y, 360.0f);
    return y < 0 ? y + 360 : y;
  }
};

TEST_F(PopIt, StartsOnTheFirstToyWithEverySetInItsOwnSprites) {
  EXPECT_TRUE(Toy(0).gameObject().activeSelf());
  EXPECT_FALSE(Toy(1).gameObject().activeSelf());
  EXPECT_EQ(frame.upperPanel->name, "panel");
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(Handler(0)._totalPopCount, 6);
  int set = 0;
  for (Transform* s : Toy(0).children()) {
    for (Transform* p : s->children())
      EXPECT_EQ(p->gameObject().GetComponent<SpriteRenderer>()->sprite()->name, Face('n', set));
    ++set;
  }
  PopHandler* first = Pops(0)[3];  // the second set's only pop
  Click(*first);
  EXPECT_EQ(first->_spriteRenderer->sprite()->name, "p1");
}

TEST_F(PopIt, TurnsOverExactlyAtTheLastDistinctPopAndPressedPopsIgnoreTouches) {
  std::vector<PopHandler*> pops = Pops(0);
  // Stops one short of the end: five pops touched twice must count as 5, not 10, and leave the
  // turn unstarted.
  for (size_t i = 0; i + 1 < pops.size(); ++i) {
    Click(*pops[i]);
    Click(*pops[i]);  // again: neither counts nor sounds
  }
  EXPECT_EQ(Handler(0)._currentPopCount, 5);
  EXPECT_FALSE(Handler(0).IsFlipping());
  EXPECT_FALSE(TouchesBlocked());
  Click(*pops.back());
  EXPECT_TRUE(Handler(0).IsFlipping());
  EXPECT_TRUE(TouchesBlocked());
  // A second's pause with every pop pressed and touches blocked, then the turn starts and
  // touches come back at once.
  tw.StepSeconds(0.95f);
  EXPECT_TRUE(TouchesBlocked());
  EXPECT_EQ(Pressed(0), 6);
  // A negative time means that the line has not been logged. The checks at 0.95 s and 1.05 s
  // bracket the one-second pause.
  EXPECT_LT(TimeOf("rotate off set is"), 0);
  tw.StepSeconds(0.1f);
  EXPECT_GE(TimeOf("rotate off set is 180"), 0);
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_EQ(Handler(0)._currentPopCount, 0);
}

TEST_F(PopIt, EachTurnPassesEdgeOnAndRaisesThePopsThereOnceThenLandsOnTheOtherSide) {
  // The sides alternate, so three turns log 180 twice and 0 once. Turns in both directions go
  // through 270, never 90, which is why one edge-on angle serves for each target.
  const float targets[] = {180, 0, 180};
  for (float target : targets) {
    PressAll(0);
    tw.StepSeconds(1.02f);  // the turn has just begun
    bool reset = false;
    while (Handler(0).IsFlipping()) {
      tw.Step();
      const float a = Angle(0);
      if (!reset && Pressed(0) == 0) {
        reset = true;
        // Raised while edge-on: within 5 degrees of 270.
        EXPECT_NEAR(a, 270, 5.5f) << "turning to " << target;
      }
      // Until they rise, all six must still be pressed, so a frame with just some of them raised
      // fails here.
      if (!reset) {
        EXPECT_EQ(Pressed(0), 6);
      }
    }
    EXPECT_TRUE(reset);
    EXPECT_NEAR(Angle(0), target, 0.01f);
    EXPECT_FLOAT_EQ(Handler(0).FacingAngle(), target);
  }
  EXPECT_EQ(CountSince("rotate off set is 180", 0), 2);
  EXPECT_EQ(CountSince("rotate off set is 0", 0), 1);
}

TEST_F(PopIt, ALongFrameThatStepsOverEdgeOnStillRaisesThePops) {
  // Raises the cap on frame length so that the 0.3 s steps below arrive whole instead of being cut
  // short.
  tw.clock().SetMaximumDeltaTime(1);
  PressAll(0);
  tw.StepSeconds(1.02f);
  // Long frames land nowhere near 270 degrees, but the turn crosses it.
  for (int i = 0; i < 4; ++i) {
    tw.Step(1, 0.3f);
    EXPECT_GT(std::fabs(Angle(0) - 270), 5) << "frame " << i << " landed edge-on";
  }
  EXPECT_FALSE(Handler(0).IsFlipping());
  EXPECT_EQ(Pressed(0), 0);
  // Six fresh presses start another turn, which shows that the pops were raised and the count
  // restarted, not just the sprites changed.
  PressAll(0);
  EXPECT_TRUE(Handler(0).IsFlipping());
  EXPECT_EQ(Pressed(0), 6);
}

TEST_F(PopIt, AToyTakenAwayDuringItsPauseReleasesTouchesAndTurnsWhenBack) {
  PressAll(0);
  ASSERT_TRUE(TouchesBlocked());
  Toy(0).gameObject().SetActive(false);
  EXPECT_FALSE(TouchesBlocked());
  tw.StepSeconds(2);
  EXPECT_EQ(Pressed(0), 6);
  Toy(0).gameObject().SetActive(true);
  EXPECT_TRUE(TouchesBlocked());
  // The 2 s spent hidden did not count towards the pause, so this wait has to cover a pause and a
  // turn.
  tw.StepSeconds(2.2f);
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_EQ(Pressed(0), 0);
  EXPECT_NEAR(Angle(0), 180, 0.01f);
}

TEST_F(PopIt, TabsSwapToysBehindTheCircleAndEachToyKeepsItsPops) {
  Click(*Pops(0)[0]);
  tabs[0]->SetIsOn(true);  // the current tab: nothing happens
  EXPECT_FALSE(game->IsSwitching());
  EXPECT_FALSE(TouchesBlocked());

  tabs[1]->SetIsOn(true);
  EXPECT_TRUE(TouchesBlocked());
  // The swap falls between 0.45 s and 0.55 s, while the circle covers the toy; touches stay
  // blocked past it and are free by 1.15 s.
  tw.StepSeconds(0.45f);
  EXPECT_TRUE(Toy(0).gameObject().activeSelf());  // still under the growing circle
  tw.StepSeconds(0.1f);
  EXPECT_FALSE(Toy(0).gameObject().activeSelf());
  EXPECT_TRUE(Toy(1).gameObject().activeSelf());
  EXPECT_TRUE(TouchesBlocked());
  tw.StepSeconds(0.6f);
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_NEAR(game->_transitionPanel->localScale().x, 1, 1e-4f);
  EXPECT_EQ(Handler(1)._totalPopCount, 4);

  tabs[0]->SetIsOn(true);
  tw.StepSeconds(1.2f);
  EXPECT_TRUE(Toy(0).gameObject().activeSelf());
  EXPECT_EQ(Pressed(0), 1);
  EXPECT_EQ(Handler(0)._currentPopCount, 1);
}

}  // namespace
