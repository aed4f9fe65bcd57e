/*
 * Plays the tap-to-colour game through its manager: changing pictures by button or swipe, tapping
 * parts to colour them, and moving on after a picture is complete. Set-up registers small
 * five-part pictures in the asset catalogue, builds the manager with two colour toggles and waits
 * until the first picture takes input. The chosen colour is a static of the manager, shared by the
 * toggles and the parts, so tests can also set it directly. Changing a picture takes time, so
 * tests settle before looking at the result.
 */
#include "app/games/painting/ColoringGame_ColorTap.h"
#include "app/games/painting/ColoringGame_Manager.h"
#include "engine/anim/gesture/Swipe.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/kit/GameTest.h"

namespace {

using Manager = ColoringGame_Manager;
using Tap = ColoringGame_ColorTap;

constexpr int kParts = 5;
const engine::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class TapColoring : public gametest::GameTest {
 protected:
  Manager* manager = nullptr;
  engine::RectTransform* toggles = nullptr;
  gametest::Clip victory = gametest::Tone("Victory", 0.5);

  void SetUp() override {
    GameTest::SetUp();
    // Every address in the ring gets a picture before the manager is built, because the manager
    // loads one as it starts. The lambda copies i: it runs after the loop has ended, when a
    // reference would dangle.
    for (int i = 0; i < Manager::PrefabCount; ++i)
      engine::AssetCatalog::Current().RegisterTemplate(Manager::PictureAddress(i), {"GamePrefabs"}, [i](engine::Transform* p) {
        auto* root = engine::GameObject::Create("Picture_" + std::to_string(i), p);
        for (int k = 0; k < kParts; ++k) {
          auto* part = engine::GameObject::Create("Part" + std::to_string(k), &root->transform());
          part->AddComponent<engine::SpriteRenderer>()->SetSprite(gametest::Picture("Part"));
          part->AddComponent<Tap>();
        }
        return root;
      });
    manager = Build([this](engine::Transform* parent) {
                auto* go = engine::GameObject::Create("TapColoring", parent);
                auto* m = go->AddComponent<Manager>();
                m->levelComplete = {victory};
                m->clickSound = gametest::Tone("Click", 0.05);
                m->startingColor = kRed;
                toggles = gametest::RectUnder(go->transform(), "Colors");
                auto* group = toggles->gameObject().AddComponent<engine::ToggleGroup>();
                for (engine::Color c : {kRed, kBlue}) {
                  auto* t = gametest::RectUnder(*toggles, "Toggle");
                  t->gameObject().AddComponent<engine::Image>()->SetColor(c);
                  auto* toggle = t->gameObject().AddComponent<engine::Toggle>();
                  // Red is switched on silently and before it joins the group, so building the
                  // toggles announces no colour change; the first colour comes from startingColor.
                  toggle->SetIsOnWithoutNotify(c == kRed);
                  toggle->SetGroup(group);
                }
                m->_colorRectTransform = toggles;
                return go;
              })->GetComponent<Manager>();
    Reveal();
    // Both conditions are needed: a test may use the picture at once, and its taps and changes
    // count only when the manager is clickable.
    ASSERT_TRUE(StepUntil([this] { return manager->isClickable() && manager->spawnedImage(); }, 2));
  }

  Tap* PartOf(int k) { return manager->spawnedImage()->transform().GetChild(k)->gameObject().GetComponent<Tap>(); }
  void Settle() { ASSERT_TRUE(StepUntil([this] { return manager->isClickable(); }, 2)); }
  // The end point is 10 higher than the start, so -200 runs from (300, 400) to (100, 410), mostly
  // sideways, while 0 is a short upward move that must change nothing.
  static engine::Swipe SwipeBy(float dx) { return {{300, 400}, {300 + dx, 410}, 0, 0.2}; }
};

TEST_F(TapColoring, TheRingOfPicturesWrapsBothWays) {
  EXPECT_EQ(manager->imageNumber(), 0);
  EXPECT_EQ(manager->noOfParts(), kParts);
  manager->ButtonAction(-1);
  Settle();
  // Going back from 0 lands on 29, the last of 30 pictures, and one step forward returns to 0.
  EXPECT_EQ(manager->imageNumber(), 29);
  EXPECT_EQ(manager->spawnedImage()->name(), "Picture_29");
  manager->ButtonAction(1);
  Settle();
  EXPECT_EQ(manager->imageNumber(), 0);
  EXPECT_EQ(manager->spawnedImage()->name(), "Picture_0");
}

TEST_F(TapColoring, AChangeWhileOneRunsIsIgnored) {
  manager->ButtonAction(1);
  // This call comes while the first change is still running. Had it been obeyed or queued, the
  // number would end at 2.
  manager->ButtonAction(1);
  Settle();
  EXPECT_EQ(manager->imageNumber(), 1);
  tw.Step(2);
  EXPECT_EQ(engine::GameObject::Find("Picture_0"), nullptr);  // the outgoing one is gone
}

TEST_F(TapColoring, SwipesLeftGoForwardAndSwipesRightGoBack) {
  struct Case {
    float dx;
    int expected;
  };
  // The cases share one manager, so each starts where the last ended: left goes 0 to 1, right goes
  // 1 to 0, and no sideways move stays at 0.
  for (Case c : {Case{-200, 1}, Case{200, 0}, Case{0, 0}}) {
    manager->OnSwipeAction(SwipeBy(c.dx));
    Settle();
    EXPECT_EQ(manager->imageNumber(), c.expected) << c.dx;
  }
}

TEST_F(TapColoring, APictureIsDoneAfterItsLastBlackPartWhateverCameBetween) {
  PartOf(0)->ClickAction();
  ColoringGame_Manager::currentColor = kBlue;
  PartOf(0)->ClickAction();  // recoloured: not a new part
  PartOf(0)->ClickAction();  // the same colour again: only the click
  // Part 0 has been tapped three times but counts once; parts 1 to 3 bring the count to 4 of 5,
  // one short of a victory.
  for (int k = 1; k < kParts - 1; ++k) PartOf(k)->ClickAction();
  tw.StepSeconds(0.3f);
  EXPECT_EQ(manager->noOfPartsColored(), kParts - 1);
  EXPECT_EQ(frame.victories, 0);
  EXPECT_EQ(PartOf(0)->CurrentColor(), kBlue);  // faded in fully

  PartOf(kParts - 1)->ClickAction();
  // The victory is counted within the tap itself, with no step in between, while the picture stays
  // until the 0.5 s tune is over.
  EXPECT_EQ(frame.victories, 1);
  EXPECT_TRUE(Playing(victory));
  EXPECT_EQ(manager->imageNumber(), 0);
  // When the tune ends the next picture comes.
  ASSERT_TRUE(StepUntil([this] { return manager->imageNumber() == 1; }, 2));
}

TEST_F(TapColoring, APartFadesInWithTheChosenColour) {
  ColoringGame_Manager::currentColor = kBlue;
  PartOf(2)->ClickAction();
  EXPECT_EQ(PartOf(2)->CurrentColor().a, 0);
  // Half the alpha after 0.1 s means a fade of about 0.2 s, so the 0.25 s reached below lies past
  // its end.
  tw.StepSeconds(0.1f);
  EXPECT_NEAR(PartOf(2)->CurrentColor().a, 0.5f, 0.1f);
  tw.StepSeconds(0.15f);
  EXPECT_EQ(PartOf(2)->CurrentColor(), kBlue);
}

TEST_F(TapColoring, TapsOnTheOutgoingPictureDoNotCountForTheNextOne) {
  // Taken before the change, because PartOf looks in the current picture. The pointer stays usable
  // only while the old picture is sliding away.
  Tap* old = PartOf(0);
  manager->ButtonAction(1);
  tw.Step(3);  // the new picture is in, the old one still sliding away
  ASSERT_NE(manager->spawnedImage()->name(), "Picture_0");
  old->ClickAction();
  EXPECT_EQ(manager->noOfPartsColored(), 0);
  Settle();
  // Four taps leave one part black. If the tap on the old picture had counted, the total would be
  // five and a victory would follow.
  for (int k = 0; k < kParts - 1; ++k) PartOf(k)->ClickAction();
  EXPECT_EQ(frame.victories, 0);  // one part of the new picture is still black
}

TEST_F(TapColoring, APictureThatFailsToLoadKeepsTheOneOnShowAndTheRingMoving) {
  // Registering address 1 again replaces its working picture with one that builds nothing, so the
  // next change fails to load.
  engine::AssetCatalog::Current().RegisterTemplate(Manager::PictureAddress(1), {"GamePrefabs"},
                                                   [](engine::Transform*) { return nullptr; });
  engine::GameObject* shown = manager->spawnedImage();
  manager->ButtonAction(1);
  Settle();
  EXPECT_EQ(manager->spawnedImage(), shown);
  EXPECT_TRUE(tw.log().Contains("did not load"));
  // The failed picture still used up its number: this step goes on to 2 instead of trying 1 again.
  manager->ButtonAction(1);
  Settle();
  EXPECT_EQ(manager->spawnedImage()->name(), "Picture_2");
}

TEST_F(TapColoring, EveryToggleChangeSetsItsColourTheLastOneWins) {
  auto* red = toggles->GetChild(0)->gameObject().GetComponent<engine::Toggle>();
  auto* blue = toggles->GetChild(1)->gameObject().GetComponent<engine::Toggle>();
  // The group switches red off during this same call, so two toggles change at once and blue's
  // colour has to be the one left.
  blue->SetIsOn(true);
  EXPECT_FALSE(red->isOn());
  EXPECT_EQ(ColoringGame_Manager::currentColor, kBlue);
  red->SetIsOn(true);
  EXPECT_EQ(ColoringGame_Manager::currentColor, kRed);
}

}  // namespace
