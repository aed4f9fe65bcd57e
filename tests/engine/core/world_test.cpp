/*
 * Tests the world around the components: scene loading, object lookup, transforms, the clock and
 * the random source. Apart from the random test, the tests make their own TestWorld, so objects
 * and time do not carry over. Scene and clock tests advance it with Step, while lookups and
 * transforms are checked right after the change, with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {
// Marker and Other are empty; they exist so that a lookup by type has two distinct types to tell
// apart.
class Marker : public Component {};
class Other : public Component {};
}  // namespace

TEST(Scenes, LoadCompletesOnALaterFrameAndReplacesAllButPersistentObjects) {
  engine::testing::TestWorld tw;
  std::vector<std::string> unloaded;
  tw.world().sceneUnloaded.Add([&](Scene& s) { unloaded.push_back(s.name()); });
  // The builder runs when the scene loads, not here, and fills the scene with what it creates.
  SceneManager::Register(0, "Boot", [](Scene&) { GameObject::Create("bootThing"); });
  SceneManager::Register(1, "Menu", [](Scene&) { GameObject::Create("menuThing"); });

  auto op = SceneManager::LoadSceneAsync(0);
  EXPECT_FALSE(op->isDone);  // never inside the call
  tw.Step();
  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  Ref<GameObject> boot = GameObject::Find("bootThing");
  GameObject* keeper = GameObject::Create("keeper");
  // Without this the keeper, and the Asker added to it below, would go with the Boot scene.
  DontDestroyOnLoad(keeper);
  Ref<GameObject> keep = keeper;

  bool completed = false;
  // Asked for during a frame, the load lands at the end of the next one.
  struct Asker : Component {
    std::shared_ptr<AsyncOperation> op;
    void Update() override {
      // Asks only once; with op set, later frames do nothing.
      if (!op) op = SceneManager::LoadSceneAsync(1);
    }
  };
  auto* asker = keeper->AddComponent<Asker>();
  tw.Step();
  ASSERT_TRUE(asker->op);
  // The handler is added a frame after the request and still fires, since the load has not
  // completed yet.
  asker->op->completed.Add([&] { completed = true; });
  EXPECT_FALSE(asker->op->isDone);
  tw.Step();
  EXPECT_TRUE(completed);
  EXPECT_FALSE(boot);
  EXPECT_TRUE(keep);
  EXPECT_NE(GameObject::Find("menuThing"), nullptr);
  // "Untitled" is the scene that was active before the first load; Boot follows when Menu replaces
  // it.
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Untitled", "Boot"}));
  // Only menuThing counts as a root here: the persistent keeper is alive but not listed in the
  // active scene.
  EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u);
}

TEST(Scenes, UnknownBuildIndexIsLoggedAndNeverLoads) {
  engine::testing::TestWorld tw;
  auto op = SceneManager::LoadSceneAsync(42);
  tw.Step(3);
  // The operation stays unfinished for good, so code waiting for it would never be resumed.
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(tw.log().Contains("build index 42"));
}

TEST(Lookup, ByNamePathTagAndType) {
  engine::testing::TestWorld tw;
  auto* canvas = GameObject::Create("Canvas");
  auto* keypad = GameObject::Create("Keypad", &canvas->transform());
  auto* five = GameObject::Create("5", &keypad->transform());
  // A second object named "5", at the root, so the path lookup has to pick the right one.
  auto* otherFive = GameObject::Create("5");
  five->SetTag("Player");
  five->AddComponent<Marker>();
  otherFive->AddComponent<Other>();

  EXPECT_EQ(GameObject::Find("Canvas/Keypad/5"), five);
  EXPECT_EQ(GameObject::Find("Keypad/5"), nullptr);  // a path starts at a root
  EXPECT_EQ(GameObject::FindWithTag("Player"), five);
  EXPECT_EQ(tw.world().FindObjectOfType<Other>(), otherFive->GetComponent<Other>());
  EXPECT_EQ(canvas->GetComponentInChildren<Marker>(), five->GetComponent<Marker>());
  // Switching off the middle object hides five from the lookups below, although five itself was
  // not switched off.
  keypad->SetActive(false);
  EXPECT_EQ(GameObject::Find("Canvas/Keypad/5"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  // Passing true includes inactive objects in the search.
  EXPECT_EQ(tw.world().FindObjectOfType<Marker>(true), five->GetComponent<Marker>());
}

TEST(Transforms, ChildFollowsParentRotationAboutYAndKeepsWorldPlacementOnReparent) {
  engine::testing::TestWorld tw;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  parent->transform().SetPosition({0, 2, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  // The local offset (1, 0, 0) turns into (0, 0, -1), and the parent's position adds 2 in y,
  // giving (0, 2, -1).
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, -1, 1e-5);  // turning +90 about y carries +x to -z
  EXPECT_NEAR(child->transform().eulerAngles().y, 90, 1e-3);

  // Passing true keeps the world placement. Without a parent, local and world position are the
  // same, so z reads -1.
  child->transform().SetParent(nullptr, true);
  EXPECT_NEAR(child->transform().localPosition().z, -1, 1e-5);
  parent->transform().SetLocalScale({2, 2, 2});
  child->transform().SetParent(&parent->transform(), true);
  Vec3 again = child->transform().position();
  EXPECT_NEAR(again.z, -1, 1e-4);
  // The child's world scale was 1 and the parent's is now 2, so the local scale must become 0.5 to
  // look unchanged.
  EXPECT_NEAR(child->transform().localScale().x, 0.5f, 1e-5);
}

TEST(Transforms, RectTransformPlacesItselfFromAnchorsAndPivot) {
  engine::testing::TestWorld tw;
  auto* canvas = GameObject::Create("Canvas", nullptr, true);
  auto& root = static_cast<RectTransform&>(canvas->transform());
  root.SetSizeDelta({1080, 1920});
  auto* panel = GameObject::Create("Panel", &root, true);
  auto& rt = static_cast<RectTransform&>(panel->transform());
  rt.SetAnchors({0.5f, 1}, {0.5f, 1});  // top centre
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({400, 200});
  rt.SetAnchoredPosition({0, -650});
  // The anchor is the canvas's top edge, half of 1920 above its centre, and the pivot is the
  // panel's own top edge: 960 - 650 = 310.
  EXPECT_NEAR(rt.localPosition().y, 960 - 650, 1e-3);
  auto* fill = GameObject::Create("Fill", &rt, true);
  auto& ft = static_cast<RectTransform&>(fill->transform());
  // Insets of 10 on each side leave 400 - 20 by 200 - 20.
  ft.Stretch({10, 10}, {-10, -10});
  EXPECT_NEAR(ft.rect().width, 380, 1e-3);
  EXPECT_NEAR(ft.rect().height, 180, 1e-3);
  // Half of 2400 is 1200, so the same offset now gives 550.
  root.SetSizeDelta({1080, 2400});  // a taller screen keeps the panel at the top
  EXPECT_NEAR(rt.localPosition().y, 1200 - 650, 1e-3);
}

TEST(Clock, FixedStepsAreFiftyPerSecondAtAnyFrameRate) {
  for (float fps : {30.0f, 60.0f, 144.0f}) {
    engine::testing::TestWorld tw;
    struct Counter : Component {
      int steps = 0;
      void FixedUpdate() override { ++steps; }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    // Runs one second of frames. At 30 a second a frame of 0.033 holds one or two fixed steps,
    // while at 144 many hold none. The tolerance of 1 allows for rounding at the last step.
    tw.Step(static_cast<int>(fps), 1.0f / fps);
    EXPECT_NEAR(c->steps, 50, 1) << fps;
  }
}

TEST(Clock, TimeScaleStopsGameTimeButNotRealTime) {
  engine::testing::TestWorld tw;
  tw.clock().SetTimeScale(0);
  tw.Step(30);
  EXPECT_DOUBLE_EQ(tw.clock().time(), 0);
  EXPECT_NEAR(tw.clock().unscaledTime(), 0.5, 1e-4);
}

TEST(RandomSource, FloatRangesIncludeBothEndsAndIntRangesExcludeTheMax) {
  // 2000 draws from a fixed seed, so whether both ends of the integer range turn up does not vary
  // between runs.
  Random r(7);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawMin |= v == 0;
    sawMaxMinusOne |= v == 2;
    float f = r.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  // An empty integer range returns its lower end instead of failing.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_FLOAT_EQ(r.Range(2.0f, 2.0f), 2.0f);
  // Equal seeds must give equal draws; tests that rely on a fixed seed depend on it.
  Random a(99), b(99);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}
