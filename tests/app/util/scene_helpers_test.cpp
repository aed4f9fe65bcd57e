/*
 * Checks the helpers that scene code leans on: delayed calls bound to a component, two kinds of
 * singleton, child lookups, bulk switches for objects and colliders, and a floating motion. Each
 * test builds its objects in a fresh test world and moves time on by stepping frames. Results are
 * read from the objects, from counters captured by the callbacks, and from the world's log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/util/effects/FloatingEffect.h"
#include "app/util/extensions/BehaviourExtensions.h"
#include "app/util/extensions/CustomExtensions.h"
#include "app/util/extensions/TransformExtension.h"
#include "app/util/singletons/KavuSingletons.h"
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using Library::Extensions::BehaviourExtensions;
using Library::Extensions::TransformExtension;

namespace {
// Host carries the delayed calls, Tagged marks children to be found, and Counter records which
// initialisation reached it.
struct Host : Component {};
struct Tagged : Component {};
struct Counter : Component {
  int inits = 0;
};
// The two singleton kinds resolve conflicts in opposite ways: Panel gives way to the newest
// instance, Keeper holds on to the first.
class Panel : public SingletonBehaviour<Panel> {};
class Keeper : public Kavu::GameUtils::PersistentSingletonBehaviour<Keeper> {};

// The world is declared before host because members are initialised in that order and creating an
// object needs a world.
struct SceneHelpers : ::testing::Test {
  engine::testing::TestWorld tw;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};
}  // namespace

TEST_F(SceneHelpers, InvokeContinuousRunsTimesPlusOneDelayApartAndLogsEachRound) {
  std::vector<double> runs;
  // The count gives the repeats after the first run, so 2 means three runs, at 0.5, 1.0 and 1.5
  // seconds.
  BehaviourExtensions::InvokeContinuous(host, [&] { runs.push_back(tw.time()); }, 0.5f, 2);
  tw.StepSeconds(3);
  ASSERT_EQ(runs.size(), 3u);
  // A call can only run on a frame, so it may come slightly after its due time; the tolerance
  // allows for that.
  EXPECT_NEAR(runs[0], 0.5, 0.02);
  EXPECT_NEAR(runs[1], 1.0, 0.02);
  EXPECT_NEAR(runs[2], 1.5, 0.02);
  // The log shows the repeats still to come, down to 0 on the last run.
  EXPECT_EQ(tw.log().Matching("Times: "), (std::vector<std::string>{"Times: 2", "Times: 1", "Times: 0"}));
}

TEST_F(SceneHelpers, DelayedAndConditionalCallsStopWithTheirComponent) {
  int calls = 0;
  bool ready = false;
  BehaviourExtensions::Invoke(host, [&] { ++calls; }, 0.25f);
  // Adds 10 where the delayed call adds 1, so the total shows which of them has run.
  BehaviourExtensions::WaitUntilAndInvoke(host, [&] { return ready; }, [&] { calls += 10; });
  tw.StepSeconds(0.3f);
  EXPECT_EQ(calls, 1);
  ready = true;
  tw.Step();
  EXPECT_EQ(calls, 11);
  BehaviourExtensions::InvokeContinuous(host, [&] { ++calls; }, 0.1f, -1);  // for ever
  // Rounds fall due at 0.1, 0.2 and 0.3 seconds, which takes the total from 11 to 14.
  tw.StepSeconds(0.35f);
  EXPECT_EQ(calls, 14);
  // Destroying the object must end the endless loop as well; a whole second more adds nothing.
  Destroy(&host->gameObject());
  tw.StepSeconds(1);
  EXPECT_EQ(calls, 14);
}

TEST_F(SceneHelpers, SceneSingletonTakesTheNewestAndAnyDestroyClearsIt) {
  auto* first = GameObject::Create("a")->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance(), first);
  EXPECT_EQ(first->Transform(), &first->transform());
  auto* second = GameObject::Create("b")->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance(), second);
  // Takes effect at once, without a frame step, so the check below sees the state straight after
  // the destroy.
  DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Panel::Instance(), nullptr);  // cleared although the newer one lives
}

TEST_F(SceneHelpers, PersistentSingletonKeepsTheFirstAndMakesOneWhenAsked) {
  // No Keeper exists yet, so asking for it creates an object named after the class in the
  // persistent scene.
  Keeper* made = Keeper::Instance();
  EXPECT_TRUE(tw.log().Contains("Creating singleton instance of Keeper"));
  EXPECT_EQ(made->gameObject().name(), "Keeper");
  EXPECT_EQ(made->gameObject().scene(), &tw.world().persistentScene());
  // A Ref tests false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> copy = GameObject::Create("copy");
  copy->AddComponent<Keeper>();
  // The surplus copy is gone after this frame, and the first instance stays in place.
  tw.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(Keeper::Instance(), made);
  EXPECT_EQ(tw.log().Count("Creating singleton"), 1);
  DestroyImmediate(&made->gameObject());  // leave no instance behind for other tests
}

TEST_F(SceneHelpers, ChildLookups) {
  // The tree is root with children A, B and C, where A holds a second B that holds Target. The B
  // directly under root is inactive, so the lookups below also show how they treat inactive
  // objects.
  Transform& root = host->transform();
  auto* a = GameObject::Create("A", &root);
  auto* b = GameObject::Create("B", &root);
  auto* c = GameObject::Create("C", &root);
  a->AddComponent<Tagged>();
  c->AddComponent<Tagged>();
  auto* deepB = GameObject::Create("B", &a->transform());
  auto* target = GameObject::Create("Target", &deepB->transform());
  b->SetActive(false);

  // The result has one slot per direct child, in order, so an index can be matched to its child.
  auto comps = Library::Extensions::CustomExtensions::GetChildComponents<Tagged>(root);
  ASSERT_EQ(comps.size(), 3u);
  EXPECT_NE(comps[0], nullptr);
  EXPECT_EQ(comps[1], nullptr);  // the middle child has none
  EXPECT_NE(comps[2], nullptr);

  EXPECT_EQ(TransformExtension::FindDeepChild(root, "B"), &b->transform());  // direct child first
  // The order is depth first: the B inside A comes before the later sibling B.
  EXPECT_EQ(TransformExtension::FindAllDeepChildren(root, "B"),
            (std::vector<Transform*>{&deepB->transform(), &b->transform()}));
  EXPECT_EQ(TransformExtension::FindChildIncludingInactive(root, "B"), &b->transform());
  // An empty path stays at the root, and a step that cannot be found gives null even if later
  // names exist.
  EXPECT_EQ(TransformExtension::FindByHierarchy(root, {}), &root);
  EXPECT_EQ(TransformExtension::FindByHierarchy(root, {"A", "B", "Target"}), &target->transform());
  EXPECT_EQ(TransformExtension::FindByHierarchy(root, {"A", "Nope", "Target"}), nullptr);

  // No child is called Made, so the first call creates it with its component and the second finds
  // the same one.
  auto* fetched = TransformExtension::FetchComponentInChild<Counter>(root, "Made");
  EXPECT_EQ(fetched->transform().parent(), &root);
  EXPECT_EQ(TransformExtension::FetchComponentInChild<Counter>(root, "Made"), fetched);

  int inits = 0;
  // Must run only when the component is added, so the second call below leaves the count at 1.
  auto init = [&](Counter& c) { c.inits = ++inits; };
  Counter* made = Library::Extensions::CustomExtensions::GetOrAddComponent<Counter>(*a, init);
  Counter* again = Library::Extensions::CustomExtensions::GetOrAddComponent<Counter>(*a, init);
  EXPECT_EQ(made, again);
  EXPECT_EQ(inits, 1);

  Kavu::GameUtils::ChildFilter named{.name = "B"};
  // Only the inactive B is a direct child; the search through all descendants also finds the one
  // inside A.
  EXPECT_EQ(Kavu::GameUtils::TransformExtension::GetChildren(root, named).size(), 1u);
  EXPECT_EQ(Kavu::GameUtils::TransformExtension::GetAllDescendants(root, named).size(), 2u);
}

TEST_F(SceneHelpers, EnableAllSkipsDestroyedEntries) {
  std::vector<Ref<GameObject>> list{GameObject::Create("x"), GameObject::Create("y")};
  // The list keeps its entry, which now reads as null. Both switches must step over it until
  // RemoveNullEntries shrinks the list to one.
  DestroyImmediate(list[0].Get());
  CustomExtensions::DisableAll(list);
  EXPECT_FALSE(list[1]->activeSelf());
  CustomExtensions::EnableAll(list);
  EXPECT_TRUE(list[1]->activeSelf());
  CustomExtensions::RemoveNullEntries(list);
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(SceneHelpers, FloatingEffectBobsAboutTheStartingHeight) {
  auto* go = GameObject::Create("balloon");
  go->transform().SetPosition({2, 3, 1});
  auto* f = go->AddComponent<Kavu::GameUtils::FloatingEffect2D>();
  f->amplitude = 0.5f;
  f->speed = 2;
  tw.StepSeconds(1);
  // Read after the stepping, so it matches the time the effect last used.
  double t = tw.time();
  Vec3 p = go->transform().position();
  // The height swings by the amplitude about the starting 3, between 2.5 and 3.5, while x and z
  // stay put.
  EXPECT_NEAR(p.y, 3 + 0.5 * std::sin(0 + 0.5 + 2 * t), 1e-4);
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.z, 1);
}

#include "app/util/extensions/Collider2DExtension.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

TEST_F(SceneHelpers, ColliderSwitchesCopiesAndOverlap) {
  auto* a = GameObject::Create("a");
  auto* box = a->AddComponent<BoxCollider2D>();
  auto* bare = GameObject::Create("bare");
  // The second object has no collider: it is reported by name and does not stop the rest of the
  // list.
  std::vector<GameObject*> list{a, bare};
  CustomExtensions::DisableAllColliders(list);
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(tw.log().Contains("bare: no Collider2D"));
  CustomExtensions::EnableAllColliders(list);
  EXPECT_TRUE(box->enabled());

  box->SetSize({2, 1});
  box->SetOffset({0.5f, 0});
  auto* b = GameObject::Create("b");
  auto* copy = b->AddComponent<BoxCollider2D>();
  // The target comes first and the source second; size and offset must both carry over.
  Library::Extensions::Collider2DExtension::CopyFrom(*copy, *box);
  EXPECT_EQ(copy->size(), (Vec2{2, 1}));
  EXPECT_EQ(copy->offset(), (Vec2{0.5f, 0}));

  b->transform().SetPosition({2.9f, 0, 50});  // depth plays no part
  tw.Step();
  EXPECT_TRUE(Library::Extensions::Collider2DExtension::IsOverlapping(*box, *copy));
  b->transform().SetPosition({3.1f, 0, 0});
  tw.Step();
  EXPECT_FALSE(Library::Extensions::Collider2DExtension::IsOverlapping(*box, *copy));
}
