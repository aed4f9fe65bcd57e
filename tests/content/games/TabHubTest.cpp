// The shared tab hub: the circle's grow-swap-shrink, touches blocked for exactly that
// long, the tab on show ignored, and a sub-game that cannot be loaded leaving the one on
// show in place with touches released.
#include <gtest/gtest.h>

#include "app/games/common/TabHub.h"
#include "app/plugin/audio/AudioHandler.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "tests/kit/PluginGameTest.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Keeps the hub's hook calls as text in the order they arrive, so a test can compare a whole
// switch with one expected vector. OnContentPlaced is a coroutine that ends at once, so the
// recorder adds no wait of its own to the transition.
struct RecordingHub : TabHub {
  std::vector<std::string> calls;
  bool pausesAppMusic = false;
  bool PausesAppMusic() const override { return pausesAppMusic; }
  void OnTabChosen(int index) override { calls.push_back("chosen " + std::to_string(index)); }
  engine::Routine OnContentPlaced(int index, GameObject* content) override {
    calls.push_back("placed " + content->name());
    co_return;
  }
  void OnTabRevealed(int index) override { calls.push_back("revealed " + std::to_string(index)); }
  void OnTabFailed(int index, const std::string& name) override { calls.push_back("failed " + name); }
};

class TabHubTest : public gametest::PluginGameTest {
 protected:
  RecordingHub* hub = nullptr;
  std::vector<engine::Toggle*> tabs;

  void SetUp() override {
    // Registered before the plugin starts, so its loader indexes them with the rest.
    for (const char* name : {"HubTestFirst", "HubTestSecond"})
      engine::AssetCatalog::Current().RegisterTemplate(std::string("/") + name + ".prefab", {"GamePrefabs"},
                                                       [name](Transform* parent) {
                                                         return GameObject::Create(name, parent);
                                                       });
    PluginGameTest::SetUp();
    GameObject* root = GameObject::Create("Hub");
    hub = root->AddComponent<RecordingHub>();
    GameObject* content = GameObject::Create("Content", &root->transform());
    // The first sub-game is placed by hand under the name of tab 0, so Shown() reads HubTestFirst
    // before any switch has run.
    GameObject::Create("HubTestFirst", &content->transform());
    hub->_contentParent = &content->transform();
    hub->_transitionPanel = &GameObject::Create("Circle", &root->transform())->transform();
    GameObject* row = GameObject::Create("Tabs", &root->transform());
    // HubTestMissing gets a tab but no registered template, which is what the failed load test
    // relies on.
    for (const char* name : {"HubTestFirst", "HubTestSecond", "HubTestMissing"}) {
      auto* toggle = GameObject::Create(name, &row->transform())->AddComponent<engine::Toggle>();
      // tabs is empty only on the first pass, so the first toggle starts on and the other two off,
      // matching the content placed above.
      toggle->SetIsOnWithoutNotify(tabs.empty());
      tabs.push_back(toggle);
    }
    hub->BindToggles(row->transform());
    tw.Step();
  }
  float CircleScale() const { return hub->_transitionPanel->localScale().x; }
  std::string Shown() const { return hub->CurrentContent() ? hub->CurrentContent()->name() : "nothing"; }
};

TEST_F(TabHubTest, ATabGrowsTheCircleSwapsTheGameAndShrinksWithTouchesBlockedThroughout) {
  tabs[1]->SetIsOn(true);
  // Read before any frame is stepped: the block and the new tab index must be in force as soon as
  // the toggle changes, or a second touch could slip in.
  EXPECT_TRUE(TouchesBlocked());
  EXPECT_EQ(hub->CurrentTab(), 1);
  tw.StepSeconds(0.45f);
  EXPECT_GT(CircleScale(), 15);
  EXPECT_EQ(Shown(), "HubTestFirst");  // swapped only once the circle covers the screen
  EXPECT_TRUE(TouchesBlocked());
  ASSERT_TRUE(StepUntil([&] { return Shown() == "HubTestSecond"; }, 1));
  EXPECT_NEAR(CircleScale(), 30, 0.5f);
  ASSERT_TRUE(StepUntil([&] { return !TouchesBlocked(); }, 1));
  EXPECT_NEAR(CircleScale(), 0.4f, 1e-3);
  // The whole vector is compared, so an extra, missing or reordered hook fails the test too.
  EXPECT_EQ(hub->calls, (std::vector<std::string>{"chosen 1", "placed HubTestSecond", "revealed 1"}));
  // The template is let go once the game is built from it: the catalogue keeps nothing.
  EXPECT_EQ(engine::AssetCatalog::Current().UnloadUnusedAssets(), 0);
  // Nothing to unload could also mean that something is still held, so the cache itself must be
  // empty as well.
  EXPECT_EQ(engine::AssetCatalog::Current().CachedCount(), 0u);
}

TEST_F(TabHubTest, TheTabOnShowDoesNothing) {
  // Turning the toggle off first makes the next line a real change to on, not a repeat of the
  // value it already has.
  tabs[0]->SetIsOn(false);
  tabs[0]->SetIsOn(true);
  EXPECT_FALSE(TouchesBlocked());
  // The wait gives a switch started by mistake time to reach its hooks before the list is checked.
  tw.StepSeconds(1.5f);
  EXPECT_TRUE(hub->calls.empty());
  EXPECT_EQ(Shown(), "HubTestFirst");
}

TEST_F(TabHubTest, ASubGameThatCannotBeLoadedKeepsTheOneOnShowAndReleasesTouches) {
  tabs[2]->SetIsOn(true);
  ASSERT_TRUE(StepUntil([&] { return !hub->IsSwitching(); }, 3));
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_EQ(Shown(), "HubTestFirst");
  // The index must go back from 2 to 0 and the toggles with it, so the lit tab again names the
  // game on show.
  EXPECT_EQ(hub->CurrentTab(), 0);
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_FALSE(tabs[2]->isOn());
  EXPECT_TRUE(tw.log().Contains("Tab hub: could not load HubTestMissing"));
  // And the next choice still works.
  tabs[1]->SetIsOn(true);
  ASSERT_TRUE(StepUntil([&] { return !hub->IsSwitching(); }, 3));
  EXPECT_EQ(Shown(), "HubTestSecond");
}

TEST_F(TabHubTest, TheAppsMusicPausesAsASubGameLoadsOnlyInAHubThatAsksForIt) {
  auto* music = facade->audioHandler()->bgSource();
  ASSERT_NE(music, nullptr);
  // A 30 s tone outlasts both rounds, whose switches may take 3 s each, so a silent source means a
  // pause and not the end of the clip.
  music->SetClip(gametest::Tone("app music", 30));
  for (bool pauses : {false, true}) {
    SCOPED_TRACE(pauses ? "pausing hub" : "hub keeping the music");
    hub->pausesAppMusic = pauses;
    music->Play();
    // Round one goes from tab 0 to 1 and round two from 1 back to 0, so neither picks the tab on
    // show, which the hub ignores.
    const int next = hub->CurrentTab() == 0 ? 1 : 0;
    hub->Choose(next, next == 0 ? "HubTestFirst" : "HubTestSecond", nullptr);
    ASSERT_TRUE(StepUntil([&] { return !hub->IsSwitching(); }, 3));
    EXPECT_EQ(hub->CurrentTab(), next);
    EXPECT_EQ(music->isPlaying(), !pauses);
  }
}

}  // namespace
