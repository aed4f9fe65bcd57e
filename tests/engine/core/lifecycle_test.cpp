/*
 * Checks the order in which components get their lifecycle calls. Recorder components append
 * "id.Method" to one shared list through g_calls, which the fixture points at its own vector while
 * a test runs. The tests build objects with Make, drive frames through TestWorld, and use Take to
 * read and empty the list between phases. Others use Ref handles to see when an object is really
 * gone.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Set only between SetUp and TearDown. Note skips recording while it is null, which covers calls
// made as the fixture's world is torn down after TearDown.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
 public:
  std::string id;
  Ref<GameObject> wired;  // set by a builder before Awake
  bool sawWiredInAwake = false;
  // Runs after "Update" is noted, so the entry is there even when the hook throws.
  std::function<void(Recorder&)> onUpdate;

 protected:
  void Note(const std::string& what) {
    if (g_calls) g_calls->push_back(id + "." + what);
  }
  void Awake() override {
    // Has to be captured here: after the builder has finished, wired is set either way and would
    // prove nothing.
    sawWiredInAwake = static_cast<bool>(wired);
    Note("Awake");
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  // The id is still empty while AddComponent runs, so those first entries read ".Awake" and
  // ".OnEnable". The returned pointer does not notice destruction; tests that destroy the object
  // check a Ref instead.
  Recorder* Make(const std::string& id, Transform* parent = nullptr) {
    auto* go = GameObject::Create(id, parent);
    auto* r = go->AddComponent<Recorder>();
    r->id = id;
    return r;
  }
  // Empties the list but keeps the same vector object, so g_calls stays valid.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
  // Declared after calls, so the world is destroyed before the vector.
  engine::testing::TestWorld tw;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, FrameOrderRunsStartBeforeUpdateAndLateUpdateAfterAllUpdates) {
  // Awake/OnEnable run inside AddComponent, before the id is set: start recording after.
  Make("a");
  Make("b");
  Take();
  tw.Step(1, 0.02f);  // exactly one fixed step this frame
  EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                           "a.LateUpdate", "b.LateUpdate"}));
  tw.Step(1, 0.01f);  // no fixed step due yet
  EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  Recorder* a = Make("a");
  bool spawned = false;
  a->onUpdate = [&spawned](Recorder&) {
    // The exchange lets only the first Update spawn; later frames return here.
    if (std::exchange(spawned, true)) return;
    GameObject::Create("late")->AddComponent<Recorder>()->id = "late";
  };
  tw.Step(1, 0.01f);
  Calls first = Take();
  EXPECT_EQ(std::count(first.begin(), first.end(), "late.Update"), 0);
  EXPECT_EQ(std::count(first.begin(), first.end(), "late.Start"), 0);
  tw.Step(1, 0.01f);
  Calls second = Take();
  auto pos = [&](const std::string& s) { return std::find(second.begin(), second.end(), s) - second.begin(); };
  // A missing entry gives a position equal to the size. Without this check the comparison below
  // could not tell "absent" from "late".
  ASSERT_LT(pos("late.Start"), static_cast<long>(second.size()));
  EXPECT_LT(pos("late.Start"), pos("late.Update"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  // The raw pointer b dangles after the frame; the Ref turns false instead. Since a was made
  // first, it asks for the destruction before b has had its Update.
  Ref<GameObject> bObj = &b->gameObject();
  a->onUpdate = [bObj](Recorder&) { Destroy(bObj); };
  tw.Step();
  Calls c = Take();
  // b still updates in the frame it was destroyed in, then is torn down at the end.
  EXPECT_NE(std::find(c.begin(), c.end(), "b.LateUpdate"), c.end());
  EXPECT_EQ(c.back(), "b.OnDestroy");
  EXPECT_EQ(c[c.size() - 2], "b.OnDisable");
  EXPECT_FALSE(bObj);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsThatLong) {
  Recorder* a = Make("a");
  Ref<Recorder> ref = a;
  Destroy(a, 0.5f);
  // The two checks fall at about 0.45 and 0.55 seconds, clear of the 0.5 limit on both sides, so
  // frame rounding cannot decide the result.
  tw.StepSeconds(0.45f);
  EXPECT_TRUE(ref);
  tw.StepSeconds(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateKillsRefsAtOnceAndTakesChildren) {
  Recorder* parent = Make("p");
  Recorder* child = Make("c", &parent->transform());
  Ref<Recorder> pr = parent, cr = child;
  Take();
  DestroyImmediate(&parent->gameObject());
  EXPECT_FALSE(pr);
  EXPECT_FALSE(cr);
  // The parent is fully torn down, disabled then destroyed, before its child begins.
  EXPECT_EQ(Take(), (Calls{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
  // Using a dead Ref throws instead of reaching freed memory.
  EXPECT_THROW((void)pr->id, MissingReference);
  EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsUntilActivated) {
  auto* go = GameObject::Create("sleeper");
  // Must come before AddComponent, which would otherwise run Awake at once. It also leaves time to
  // set the id, so the entry reads "s.Awake".
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->id = "s";
  tw.Step();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  // Both calls happen inside SetActive, with no frame in between; Start waits for the next frame.
  EXPECT_EQ(Take(), (Calls{"s.Awake", "s.OnEnable"}));
  // A fixed step is due although this frame is only 0.01 long: the default frame above already
  // added 1/60, and 0.0167 + 0.01 passes 0.02.
  tw.Step(1, 0.01f);
  EXPECT_EQ(Take(), (Calls{"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
  go->SetActive(false);
  EXPECT_EQ(Take(), (Calls{"s.OnDisable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
  Recorder* p = Make("p");
  Recorder* c = Make("c", &p->transform());
  Take();
  p->gameObject().SetActive(false);
  EXPECT_FALSE(c->gameObject().activeInHierarchy());
  // The child's own flag is untouched; only its state in the hierarchy follows the parent.
  EXPECT_TRUE(c->gameObject().activeSelf());
  EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
  c->SetEnabled(false);  // disabled while inactive: no call now, none on reactivation
  p->gameObject().SetActive(true);
  EXPECT_EQ(Take(), (Calls{"p.OnEnable"}));
}

TEST_F(LifecycleTest, InstantiateHoldsAwakeUntilTheWholeTemplateIsWired) {
  // Outside Instantiate, AddComponent on the root would run Awake before wired is set. Here Awake
  // waits until the builder returns, then root is served before kid.
  auto builder = [](Transform* parent) {
    auto* root = GameObject::Create("root", parent);
    auto* rr = root->AddComponent<Recorder>();
    rr->id = "root";
    auto* kid = GameObject::Create("kid", &root->transform());
    auto* kr = kid->AddComponent<Recorder>();
    kr->id = "kid";
    rr->wired = kid;  // set after the component exists, still before Awake
    return root;
  };
  GameObject* root = tw.world().Instantiate(builder, nullptr);
  EXPECT_EQ(Take(), (Calls{"root.Awake", "root.OnEnable", "kid.Awake", "kid.OnEnable"}));
  EXPECT_TRUE(root->GetComponent<Recorder>()->sawWiredInAwake);
}

TEST_F(LifecycleTest, AnExceptionInOneUpdateIsLoggedAndTheFrameGoesOn) {
  Recorder* a = Make("a");
  Make("b");
  Ref<Recorder> dead;
  {
    Recorder* doomed = Make("doomed");
    dead = doomed;
    DestroyImmediate(&doomed->gameObject());
  }
  // The dead Ref throws inside a's Update. As b comes after a, finding "b.Update" proves that the
  // frame went on past the exception.
  a->onUpdate = [dead](Recorder&) { (void)dead->id; };
  tw.Step();
  Calls c = Take();
  EXPECT_NE(std::find(c.begin(), c.end(), "b.Update"), c.end());
  EXPECT_TRUE(tw.log().Contains("has been destroyed"));
}
