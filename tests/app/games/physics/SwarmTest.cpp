/*
 * Covers a swarm whose leader follows the finger, and a hub whose tabs swap one swarm variant for
 * another. Swarm builds a variant with a wandering leader, and its tests inject touches and watch
 * the leader's position and the sound source. SwarmHub extends it with three tabs, a holder for
 * the variant on show and a catalogue that knows only some of them. A switch runs over several
 * frames, so the hub tests wait for it to finish before they look at the holder, the panels and
 * the touch block.
 */
#include <string>

#include "app/games/physics/PathAnimation.h"
#include "app/games/physics/SwarmGameHandler.h"
#include "app/games/physics/SwarmGameSelectionHandler.h"
#include "app/games/physics/SwarmTouchHandler.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/app/games/physics/PhysicsToyFixture.h"

using namespace engine;
using physicstest::Clip;
using physicstest::Picture;
using physicstest::Tone;

namespace {

class Swarm : public physicstest::PhysicsToyTest {
 protected:
  Clip tap = Tone("tap", 0.3);

  // A variant: its leader wanders a square path until touched.
  GameObject* Variant(const std::string& name, Transform* parent) {
    auto* root = GameObject::Create(name, parent);
    auto* leader = GameObject::Create("Leader", &root->transform());
    auto* path = leader->AddComponent<PathAnimation>();
    // The points lie 3 units from the middle, so the leader is in motion around it until a touch
    // ends the path.
    path->waypoints = {{0, 3, 0}, {3, 0, 0}, {0, -3, 0}, {-3, 0, 0}};
    path->duration = 8;
    auto* follow = leader->AddComponent<SwarmTouchHandler>();
    follow->_tapSound = tap;
    follow->_pathAnimation = path;
    auto* ps = GameObject::Create("Particles", &leader->transform())->AddComponent<ParticleSystem>();
    // Keeps the particles from starting by themselves, so that finding them playing shows the game
    // handler started them.
    ps->main.playOnAwake = false;
    root->AddComponent<SwarmGameHandler>()->_swarmParticleSystem = ps;
    return root;
  }

  // Looks the leader up by path, so a variant's name must be unique in the world.
  GameObject* Leader(GameObject* variant) { return GameObject::Find(variant->name() + "/Leader"); }
  Vec3 LeaderAt(GameObject* leader) { return leader->transform().position(); }
};

TEST_F(Swarm, TheLeaderWandersUntilTouchedThenFollowsAtTenUnitsASecond) {
  GameObject* variant = Build([this](Transform* p) { return Variant("Bees", p); });
  GameObject* leader = Leader(variant);
  tw.Step();
  EXPECT_TRUE(variant->GetComponentInChildren<ParticleSystem>()->isPlaying());
  tw.StepSeconds(1);
  // A second without a touch must leave the path in place; only then does its absence after the
  // touch mean anything.
  ASSERT_NE(leader->GetComponent<PathAnimation>(), nullptr);

  // The finger lands far away: the path goes, and on that first frame the target stays.
  const Vec3 finger{3.5f, -5.0f, 0};
  Input::InjectDown(0, ScreenOf(finger));
  Vec3 before = LeaderAt(leader);
  tw.Step();
  EXPECT_EQ(leader->GetComponent<PathAnimation>(), nullptr);
  auto* follow = leader->GetComponent<SwarmTouchHandler>();
  // The target is still the origin in the first frame of a touch, although the finger is already
  // at (3.5, -5).
  EXPECT_NEAR(follow->CurrentTarget().x, 0, 1e-4f);
  EXPECT_NEAR(follow->CurrentTarget().y, 0, 1e-4f);

  // Then it flies at no more than 10 units a second, and stops where the finger was.
  float fastest = 0;
  before = LeaderAt(leader);
  for (int i = 0; i < 90; ++i) {
    tw.Step();
    Vec3 now = LeaderAt(leader);
    // The speed over one frame is the distance covered divided by the frame's length. The peak has
    // to lie above 9 as well as within 10, so a leader that merely crawls fails too.
    fastest = std::max(fastest, Vec3::Distance(now, before) / static_cast<float>(kFrame));
    before = now;
  }
  EXPECT_LE(fastest, 10.0f + 1e-3f);
  EXPECT_GT(fastest, 9.0f);
  EXPECT_NEAR(LeaderAt(leader).x, finger.x, 1e-3f);
  EXPECT_NEAR(LeaderAt(leader).y, finger.y, 1e-3f);

  // A jump of the finger, then the finger lifts: the leader glides to the last point and stays.
  const Vec3 last{-3.0f, 4.0f, 0};
  // The two finger points are about 11.1 units apart, so at 10 units a second the leader needs
  // some 1.1 s. It is therefore still on its way when the finger lifts, and the 2 s below are
  // enough for it to arrive.
  Input::InjectMove(0, ScreenOf(last));
  tw.Step();
  Input::InjectUp(0);
  tw.StepSeconds(2);
  EXPECT_NEAR(LeaderAt(leader).x, last.x, 1e-3f);
  EXPECT_NEAR(LeaderAt(leader).y, last.y, 1e-3f);
  EXPECT_EQ(LeaderAt(leader).z, 0);
}

TEST_F(Swarm, EachNewTouchBuzzesOnceHoldingDoesNot) {
  Build([this](Transform* p) { return Variant("Bees", p); });
  tw.Step();
  for (int touch = 0; touch < 2; ++touch) {
    Input::InjectDown(0, ScreenOf({1, 1, 0}));
    tw.Step();
    EXPECT_TRUE(FacadeSounding()) << "touch " << touch;
    // The tap clip lasts 0.3 s, so it has ended long before the silence is checked.
    tw.StepSeconds(1);  // held still and moved: silence
    Input::InjectMove(0, ScreenOf({2, 2, 0}));
    tw.StepSeconds(0.5f);
    EXPECT_FALSE(FacadeSounding()) << "touch " << touch;
    Input::InjectUp(0);
    // Lets the lift be noticed, so that the next press counts as a new touch.
    tw.Step(2);
  }
}

// The hub's variants are the same swarms as above, shown one at a time under the holder.
class SwarmHub : public Swarm {
 protected:
  SwarmGameSelectionHandler* hub = nullptr;
  GameObject* holder = nullptr;
  std::vector<Toggle*> tabs;

  void SetUp() override {
    Swarm::SetUp();
    // The fish template is registered before the scene is built, so it can be found by the time a
    // tab asks for it.
    auto& catalog = AssetCatalog::Current();
    catalog.RegisterTemplate("Swarm_Fish", {"GamePrefabs"},
                             [this](Transform* p) { return Variant("Swarm_Fish", p); });
    Build([this](Transform* parent) {
      auto* root = GameObject::Create("Swarm", parent);
      holder = GameObject::Create("Holder", &root->transform());
      // The first variant is already in the holder under the name of the first tab, as the hub
      // begins with it on show.
      Variant("Swarm_Bees", &holder->transform());
      auto* row = GameObject::Create("Tabs", &root->transform(), true);
      auto* group = row->AddComponent<ToggleGroup>();
      // The middle tab's template is in no catalogue: it stands for one that fails to load.
      for (const char* name : {"Swarm_Bees", "Swarm_Missing", "Swarm_Fish"}) {
        auto* tab = GameObject::Create(name, &row->transform(), true);
        tab->AddComponent<Image>();
        auto* toggle = tab->AddComponent<Toggle>();
        // Only the first tab starts on, as the list is still empty when it is made. Setting it
        // without notice keeps this from counting as a choice.
        toggle->SetIsOnWithoutNotify(tabs.empty());
        toggle->SetGroup(group);
        tabs.push_back(toggle);
      }
      auto* circle = GameObject::Create("Circle", &root->transform(), true);
      circle->AddComponent<Image>();
      auto* bottom = GameObject::Create("Bottom", &root->transform(), true)->AddComponent<Image>();
      // Added last, when the holder, the circle and the tabs it is given all exist.
      hub = root->AddComponent<SwarmGameSelectionHandler>();
      hub->_contentParent = &holder->transform();
      hub->_transitionPanel = &circle->transform();
      hub->_contentRect = &row->transform();
      hub->BottomBackground = bottom;
      hub->colors = {Color{0.5f, 0.5f, 0.5f, 1}, Color{0.2f, 0.2f, 0.2f, 1}, Color{0.1f, 0.3f, 0.9f, 0.5f}};
      hub->_notificationPanelBackground = Picture("start panel");
      // These entries, like the colours above, stand in the order of the tabs, so tab 2 goes with
      // the fish pictures and the third colour.
      for (const char* tab : {"bees", "missing", "fish"})
        hub->_categoryUIInformation.push_back(
            {Picture(std::string(tab) + " top"), Picture(std::string(tab) + " bottom")});
      return root;
    });
    Reveal();
    tw.Step();
  }

  // Reads the holder's first child, so it needs a variant in the holder.
  std::string Showing() const { return holder->transform().GetChild(0)->gameObject().name(); }
  // Steps a single frame, in which the switch only begins; callers wait for IsSwitching to become
  // false.
  void Choose(int tab) {
    tabs[static_cast<size_t>(tab)]->SetIsOn(true);
    tw.Step();
  }
};

TEST_F(SwarmHub, StartsOnTheFirstVariantWithTheStartPanel) {
  EXPECT_EQ(Showing(), "Swarm_Bees");
  EXPECT_EQ(frame.upperPanel->name, "start panel");
  EXPECT_EQ(hub->PreviousObject(), 0);
  // At rest the circle is shrunk to nothing, so it covers none of the game.
  EXPECT_EQ(hub->_transitionPanel->localScale().x, 0);
}

TEST_F(SwarmHub, ChoosingTheTabOnShowDoesNothing) {
  tabs[0]->SetIsOn(false);
  tw.Step();
  // Tab 0 is the variant already on show, so no touch block, switch or sound may follow.
  Choose(0);
  EXPECT_FALSE(TouchBlocked());
  EXPECT_FALSE(hub->IsSwitching());
  EXPECT_FALSE(FacadeSounding());
  EXPECT_EQ(frame.upperPanel->name, "start panel");
}

TEST_F(SwarmHub, ANewTabSwapsTheVariantBehindTheCircleAndDressesThePanels) {
  Choose(2);
  EXPECT_TRUE(TouchBlocked());
  // The index moves to the new tab as soon as the switch begins, while the upper panel changes
  // only with the new variant.
  EXPECT_EQ(hub->PreviousObject(), 2);
  EXPECT_EQ(frame.upperPanel->name, "start panel");  // not before the new variant is in
  ASSERT_TRUE(StepUntil([this] { return !hub->IsSwitching(); }, 3));
  EXPECT_FALSE(TouchBlocked());
  EXPECT_EQ(Showing(), "Swarm_Fish");
  // The old variant must be gone, not merely hidden behind the new one.
  EXPECT_EQ(holder->transform().childCount(), 1);
  EXPECT_EQ(frame.upperPanel->name, "fish top");
  EXPECT_EQ(hub->BottomBackground->sprite()->name, "fish bottom");
  Color circle = hub->_transitionPanel->gameObject().GetComponent<Image>()->color();
  // The circle takes the tab's colour made 0.1 lighter and opaque: red 0.1 becomes 0.2, blue 0.9
  // becomes 1.0 and alpha 0.5 becomes 1.
  EXPECT_NEAR(circle.r, 0.2f, 1e-3f);
  EXPECT_NEAR(circle.b, 1.0f, 1e-3f);
  EXPECT_NEAR(circle.a, 1.0f, 1e-3f);
}

// A failed load has to undo what choosing the tab changed: the first toggle is on again, the index
// is back at 0 and touches are free. The panel never changed, because it waits for a variant to
// arrive.
TEST_F(SwarmHub, AVariantThatFailsToLoadKeepsTheOneOnShowAndGivesTouchesBack) {
  Choose(1);
  EXPECT_TRUE(TouchBlocked());
  ASSERT_TRUE(StepUntil([this] { return !hub->IsSwitching(); }, 3));
  EXPECT_FALSE(TouchBlocked());
  EXPECT_EQ(Showing(), "Swarm_Bees");
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_FALSE(tabs[1]->isOn());
  EXPECT_EQ(hub->PreviousObject(), 0);
  EXPECT_EQ(frame.upperPanel->name, "start panel");
  // The hub still works: the next tab loads.
  Choose(2);
  // The switch after the failure must run to its end, which shows that nothing of the failed one
  // still holds the hub up.
  ASSERT_TRUE(StepUntil([this] { return !hub->IsSwitching(); }, 3));
  EXPECT_EQ(Showing(), "Swarm_Fish");
}

}  // namespace
