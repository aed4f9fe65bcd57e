/*
 * Drives the fireworks hub, where a row of tabs swaps one game for another behind a growing
 * circle. The fixture builds the hub on a chosen tab, and its helpers read the hub's state afresh
 * at each call. SwitchTo turns a tab's toggle on and follows the transition to its end, after
 * which a case checks what the switch left behind: the game shown, the pictures, the music, or the
 * camera's bloom and zoom. Failed loads and the prefabs that open the hub are covered as well.
 */
#include <string>

#include "app/games/fireworks/FireworksSelectionHandler.h"
#include "app/games/fireworks/SurpriseBoxClickHandler.h"
#include "app/games/fireworks/SurpriseFireworkHandler.h"
#include "content/games/fireworks/FireworksTabs.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/content/fireworks/FireworksFixture.h"

namespace fireworkstest {
namespace {

using namespace Grundle::Fireworks;
using content::games::fireworks::FireworksTabs;

class FireworksHub : public FireworksTest {
 protected:
  engine::GameObject* root = nullptr;
  // Null until Open runs, and the helpers below follow it unchecked.
  FireworksSelectionHandler* hub = nullptr;

  // Builds without stepping, so a case can still change the hub before its first frame, as the one
  // with a hidden tab does.
  void Open(int tab) {
    root = Build([tab](engine::Transform* parent) {
      return content::templates::fireworks::BuildFireworksHub(parent, tab);
    });
    hub = root->GetComponent<FireworksSelectionHandler>();
  }
  // The position is the child index in the row, so a hidden tab keeps its number.
  engine::Toggle* Tab(int position) const {
    return hub->_contentRect->GetChild(position)->gameObject().GetComponent<engine::Toggle>();
  }
  engine::Transform& Circle() const { return *hub->_transitionPanel; }
  std::string Showing() const { return hub->CurrentContent() ? hub->CurrentContent()->name() : ""; }
  // The frame and the hub show tab `position`'s pictures.
  void ExpectDressedFor(int position) const {
    const auto& look = hub->levelData[static_cast<size_t>(position)];
    EXPECT_EQ(hub->CurrentGameIndex(), position);
    EXPECT_EQ(frame.upperPanel, look._notificationPanelImage);
    EXPECT_EQ(hub->_selectionPanelImg->sprite(), look._bottomPanelImage);
    for (const auto& background : hub->_allBottomButtonBackground)
      EXPECT_EQ(background->sprite(), look._iconImage);
  }
  // Switches a tab on the way a tap does and follows the transition: blocked and covered
  // halfway, released and shrunk at the end.
  void SwitchTo(int position) {
    // Touches must be blocked at once, before any frame is stepped.
    Tab(position)->SetIsOn(true);
    EXPECT_TRUE(TouchesBlocked());
    // Two frames past the half second, so that the circle has surely reached its full size of 30.
    tw.StepSeconds(0.5f + 2 * kFrame);
    EXPECT_TRUE(TouchesBlocked());
    EXPECT_NEAR(Circle().localScale().x, 30.0f, 0.01f);
    // A timeout here returns from this helper only; the case that called it goes on.
    ASSERT_TRUE(StepUntil([&] { return !hub->IsSwitching(); }, 1.5));
    EXPECT_FALSE(TouchesBlocked());
    EXPECT_NEAR(Circle().localScale().x, 0.4f, 1e-3f);
  }
};

TEST_F(FireworksHub, OpensOnItsTabWithTheCircleHiddenAndEverySwitchRunsTheTransition) {
  Open(2);
  tw.Step();
  EXPECT_EQ(Showing(), "FireworkDrawingGame");
  // Zero only before the first switch; after one the circle rests at 0.4.
  EXPECT_EQ(Circle().localScale(), (engine::Vec3{0, 0, 0}));
  ExpectDressedFor(2);
  // Visits all five tabs and comes back to 2 last, since the tab it opened on can only be switched
  // to after leaving it.
  for (int position : {0, 1, 3, 4, 2}) {
    SCOPED_TRACE(position);
    SwitchTo(position);
    EXPECT_EQ(Showing(), FireworksTabs()[static_cast<size_t>(position)].templateName);
    // A second child would mean the replaced game was still there.
    EXPECT_EQ(hub->_fireworksParent->childCount(), 1);
    ExpectDressedFor(position);
    tw.StepSeconds(0.5f);  // the circle's colour tween
    auto* circle = Circle().gameObject().GetComponent<engine::Image>();
    engine::Color want = hub->_panelColors[static_cast<size_t>(position)];
    EXPECT_NEAR(circle->color().r, want.r, 1e-4f);
    EXPECT_NEAR(circle->color().g, want.g, 1e-4f);
    EXPECT_NEAR(circle->color().b, want.b, 1e-4f);
  }
}

TEST_F(FireworksHub, ATabWhoseGameIsAlreadyShownStillCoversBlocksAndReleases) {
  Open(0);
  tw.Step();
  engine::GameObject* shown = hub->CurrentContent();
  // The hub tells by name which game is shown, so under tab 1's template name the game of tab 0
  // passes for the one wanted.
  shown->SetName(FireworksTabs()[1].templateName);
  SwitchTo(1);
  EXPECT_EQ(hub->CurrentContent(), shown) << "nothing reloaded";
}

TEST_F(FireworksHub, PanelsFollowTheTabsPlaceInTheRowCountingHiddenTabs) {
  Open(1);
  // Tab 1 is now the first one visible, yet it must keep the pictures of index 1 and not take
  // those of index 0.
  Tab(0)->gameObject().SetActive(false);
  tw.Step();
  ExpectDressedFor(1);
  SwitchTo(3);
  ExpectDressedFor(3);
}

TEST_F(FireworksHub, ReplacingAGamePausesTheMusicFirst) {
  Open(0);
  tw.Step();
  // Thirty seconds of tone cannot run out during a switch of about two, so silence afterwards
  // means the hub stopped it.
  Facade()->ChangeBgMusic(gametest::Tone("Tune", 30));
  auto sources = Facade()->gameObject().GetComponents<engine::AudioSource>();
  ASSERT_TRUE(sources[0]->isPlaying());
  SwitchTo(1);
  EXPECT_FALSE(sources[0]->isPlaying());
}

TEST_F(FireworksHub, AGameThatCannotBeLoadedKeepsTheShownOneAndReleasesTouches) {
  Open(0);
  tw.Step();
  engine::GameObject* shown = hub->CurrentContent();
  // The hub loads a game by the name of its tab's object, so this name makes the load fail. The
  // hub must then go back fully: the old game, its toggle and its pictures.
  Tab(3)->gameObject().SetName("NoSuchFireworksGame");
  Tab(3)->SetIsOn(true);
  EXPECT_TRUE(TouchesBlocked());
  ASSERT_TRUE(StepUntil([&] { return !hub->IsSwitching(); }, 2));
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_EQ(hub->CurrentContent(), shown);
  EXPECT_TRUE(Tab(0)->isOn());
  ExpectDressedFor(0);
  EXPECT_GE(TimeOf("could not load NoSuchFireworksGame"), 0);
}

// The rockets, the fountains and the drawn fireworks glow through the camera's bloom of the
// additive draws; the star trail and the surprise show, whose light spreads over the sky,
// and the screen after the hub keep the camera's own bloom.
TEST_F(FireworksHub, GlowsThroughTheCamerasBloomOnItsGlowingTabsOnly) {
  // Sets values of the camera's own that the hub has to give back, with bloom off so that a
  // glowing tab visibly changes it.
  camera->bloomEnabled = false;
  camera->bloom.threshold = 0.9f;
  auto expectOwn = [&] {
    EXPECT_FALSE(camera->bloomEnabled);
    EXPECT_FALSE(camera->bloom.additiveOnly);
    EXPECT_FLOAT_EQ(camera->bloom.threshold, 0.9f);
  };
  Open(0);
  tw.Step();
  // Glowing tabs (0 to 2) and the others take turns, so each switch has to set the glow or undo
  // it. Tab 0 is already open and needs no switch. The last is a glowing one, which leaves the
  // hub's destruction below something to restore.
  for (int tab : {0, 4, 2, 3, 1}) {
    SCOPED_TRACE(tab);
    if (tab != 0) SwitchTo(tab);
    if (tab <= 2) {
      EXPECT_TRUE(camera->bloomEnabled);
      EXPECT_TRUE(camera->bloom.additiveOnly);
      EXPECT_FLOAT_EQ(camera->bloom.threshold, FireworksSelectionHandler::kGlow.threshold);
    } else {
      expectOwn();
    }
  }
  // No frame is stepped after this, so the camera's bloom must be restored during the destruction
  // itself.
  engine::DestroyImmediate(root);
  expectOwn();
}

TEST_F(FireworksHub, TheSurpriseBoxZoomsTheCameraOutInTwoSecondsAndAnotherGamePutsItBack) {
  Open(4);
  tw.Step();
  auto* show = SurpriseFireworkHandler::Instance();
  ASSERT_NE(show, nullptr);
  engine::GameObject* fireworks = show->_fireworkPrefab.front().Get();
  EXPECT_FALSE(fireworks->activeSelf());
  auto* box = Under<SurpriseBoxClickHandler>(*root, "SurpriseBox");
  engine::PointerEventData click;
  box->OnPointerClick(click);
  EXPECT_TRUE(fireworks->activeSelf());
  tw.StepSeconds(1.0f);
  // Halfway in time the size must lie strictly between the 7.68 it starts from and the 40 it ends
  // at, which rules out a jump. The wide bounds leave the easing open.
  EXPECT_GT(camera->orthographicSize, 8.0f);
  EXPECT_LT(camera->orthographicSize, 39.0f);
  tw.StepSeconds(1.0f + 2 * kFrame);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 40.0f);
  EXPECT_FLOAT_EQ(camera->transform().position().y, 30.0f);
  box->OnPointerClick(click);  // again: nothing moves
  tw.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 40.0f);

  SwitchTo(0);
  // The size and place the fixture gave the camera; the height of 30 must be undone as well as the
  // zoom.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.68f);
  EXPECT_EQ(camera->transform().position(), (engine::Vec3{0, 0, -10}));
}

TEST_F(FireworksHub, EachGameOfTheListOpensTheHubOnItsOwnTab) {
  const struct {
    const char* entry;
    // Six entries for five tabs, as the first two both open tab 0.
    int tab;
  } cases[] = {{"/Fireworks.prefab", 0},       {"/FireworkNinja.prefab", 0}, {"/Fountain.prefab", 1},
               {"/FireworkDrawing.prefab", 2}, {"/StarTrail.prefab", 3},     {"/SurpriseBox.prefab", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    auto made = engine::AssetCatalog::Current().LoadNow<engine::ObjectTemplate>(c.entry);
    ASSERT_TRUE(made && made->build);
    engine::GameObject* opened = Build(made->build);
    tw.Step();
    auto* opening = opened->GetComponent<FireworksSelectionHandler>();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->CurrentContent()->name(), FireworksTabs()[static_cast<size_t>(c.tab)].templateName);
    EXPECT_EQ(opening->CurrentGameIndex(), c.tab);
    EXPECT_TRUE(opening->CurrentSelectedToggle()->isOn());
    // Removes this hub before the next entry builds its own, so that two never live side by side.
    engine::DestroyImmediate(opened);
  }
}

}  // namespace
}  // namespace fireworkstest
