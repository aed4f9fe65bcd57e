// Collision and trigger callbacks: who hears them, what they carry, the layer matrix, and
// objects that leave the world while touching.
#include <cmath>

#include "PhysicsTestKit.h"
#include "engine/core/Scene.h"

namespace physics_test {
namespace {

using PhysicsContacts = PhysicsTest;

TEST_F(PhysicsContacts, TriggerEnterAndExitFireOnceEachOnBothObjectsAsABodyPassesThrough) {
  GameObject* zone = Make("Zone", {0, 0});
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetSize({4, 2});
  box->SetIsTrigger(true);
  Listen(*zone);
  Rigidbody2D* ball = Ball("Ball", {0, 4});
  Listen(ball->gameObject());

  StepPhysics(100);
  EXPECT_EQ(Count("Zone: trigger-enter Ball"), 1);
  EXPECT_EQ(Count("Zone: trigger-exit Ball"), 1);
  EXPECT_EQ(Count("Ball: trigger-enter Zone"), 1);
  EXPECT_EQ(Count("Ball: trigger-exit Zone"), 1);
  EXPECT_EQ(events.size(), 4u);
  auto at = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
  EXPECT_LT(at("Zone: trigger-enter Ball"), at("Zone: trigger-exit Ball"));
  // A trigger pushes nothing: the ball fell straight through at full speed.
  EXPECT_LT(ball->position().y, -15);
  EXPECT_NEAR(ball->velocity().y, -9.81f * 2.0f, 0.05f);
}

TEST_F(PhysicsContacts, CollisionEnterCarriesRelativeVelocityNormalAndContactPoint) {
  Recorder* ground = Listen(Ground()->gameObject());
  Rigidbody2D* ball = Ball("Ball", {0, 5});
  Recorder* heard = Listen(ball->gameObject());
  StepPhysics(80);

  float impact = std::sqrt(2 * 9.81f * 4.5f);  // dropped 4.5 units before touching
  ASSERT_EQ(Count("Ball: enter Ground"), 1);
  ASSERT_EQ(Count("Ground: enter Ball"), 1);
  // The ball sees the ground coming up at it; the ground sees the ball coming down.
  EXPECT_NEAR(heard->relativeVelocity.y, impact, impact * 0.05f);
  EXPECT_NEAR(heard->relativeVelocity.x, 0, 1e-3f);
  EXPECT_NEAR(ground->relativeVelocity.y, -impact, impact * 0.05f);
  // Normals point from the other collider towards the one hearing it.
  EXPECT_NEAR(heard->normal.y, 1, 1e-3f);
  EXPECT_NEAR(ground->normal.y, -1, 1e-3f);
  ASSERT_GE(heard->contactCount, 1);
  EXPECT_NEAR(heard->point.y, 0, 0.05f);
  EXPECT_NEAR(heard->point.x, 0, 0.05f);
  EXPECT_EQ(heard->own, ball->GetComponent<Collider2D>());
  EXPECT_EQ(heard->theirBody, nullptr);  // the ground is static
  EXPECT_EQ(ground->theirBody, ball);
}

TEST_F(PhysicsContacts, TheLayerMatrixDecidesWhichPairsCollide) {
  struct Case {
    const char* name;
    bool ignoreBeforeFall;
    bool ignoreAfterLanding;
    bool endsOnGround;
  } cases[] = {
      {"layers collide", false, false, true},
      {"pair ignored", true, false, false},
      {"pair ignored while resting", false, true, false},
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld world;
    events.clear();
    Physics2D& p = Physics2D::Current();
    Listen(Ground(9)->gameObject());
    Rigidbody2D* box = DynamicBox("Box", {0, 2}, {1, 1}, 8);
    if (c.ignoreBeforeFall) p.IgnoreLayerCollision(8, 9);
    world.Step(100, 0.02f);
    if (c.ignoreAfterLanding) p.IgnoreLayerCollision(9, 8);
    EXPECT_EQ(p.GetIgnoreLayerCollision(8, 9), c.ignoreBeforeFall || c.ignoreAfterLanding) << c.name;
    world.Step(100, 0.02f);

    float y = box->position().y;
    if (c.endsOnGround) {
      EXPECT_NEAR(y, 0.5f, 0.02f) << c.name;
    } else {
      EXPECT_LT(y, -5) << c.name;
    }
    EXPECT_EQ(Count("Ground: enter Box"), c.ignoreBeforeFall ? 0 : 1) << c.name;
    EXPECT_EQ(Count("Ground: exit Box"), c.ignoreAfterLanding ? 1 : 0) << c.name;
  }
}

TEST_F(PhysicsContacts, AnObjectMovedToAnIgnoredLayerFallsThrough) {
  physics.IgnoreLayerCollision(3, 0);
  Ground();
  Rigidbody2D* box = DynamicBox("Box", {0, 0.5f});
  StepPhysics(20);
  EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
  box->gameObject().SetLayer(3);
  StepPhysics(60);
  EXPECT_LT(box->position().y, -2);
}

// Destroys its own object when it hits something, at once or at the end of the frame.
class SelfDestruct : public Component {
 public:
  bool immediate = true;
  void OnCollisionEnter2D(Collision2D&) override {
    if (immediate)
      DestroyImmediate(&gameObject());
    else
      Destroy(&gameObject());
  }
};

TEST_F(PhysicsContacts, DestroyingAnObjectInsideCollisionEnterIsSafe) {
  // Either side may be the one destroyed, so both orders of delivery get exercised.
  for (const char* victim : {"Ball", "Ground"})
    for (bool immediate : {true, false}) {
      engine::testing::TestWorld world;
      events.clear();
      GameObject& ground = Ground()->gameObject();
      Listen(ground);
      Rigidbody2D* ball = Ball("Ball", {0, 2});
      Listen(ball->gameObject());
      GameObject& doomed = std::string(victim) == "Ball" ? ball->gameObject() : ground;
      doomed.AddComponent<SelfDestruct>()->immediate = immediate;
      std::string survivor = std::string(victim) == "Ball" ? "Ground" : "Ball";
      std::string trace = std::string(victim) + (immediate ? " at once" : " at frame end");
      Ref<GameObject> doomedRef(&doomed);

      world.Step(60, 0.02f);
      EXPECT_FALSE(doomedRef) << trace;
      EXPECT_EQ(Count(std::string(victim) + ": exit " + survivor), 0)
          << trace << ": the destroyed hear no exit";
      // The survivor hears the contact end exactly as often as it heard it begin.
      int enters = Count(survivor + ": enter " + victim);
      EXPECT_EQ(enters, Count(survivor + ": exit " + victim)) << trace;
      EXPECT_LE(enters, 1) << trace;
      if (!immediate) {
        EXPECT_EQ(enters, 1) << trace;
      }
      EXPECT_FALSE(world.log().Contains("xception")) << trace;
    }
}

TEST_F(PhysicsContacts, TheWorldCarriesOnAfterAnObjectIsDestroyedMidContact) {
  Ground();
  Rigidbody2D* ball = Ball("Ball", {0, 2});
  ball->gameObject().AddComponent<SelfDestruct>();
  StepPhysics(60);
  Rigidbody2D* next = Ball("Next", {0, 2});
  StepPhysics(100);
  EXPECT_NEAR(next->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsContacts, GrowingATouchingColliderKeepsItsContactGoing) {
  Listen(Ground()->gameObject());
  Rigidbody2D* box = DynamicBox("Box", {0, 0.5f});
  StepPhysics(20);
  ASSERT_EQ(Count("Ground: enter Box"), 1);
  // A pop-in tween grows the box a little every step; that is not a new contact each time.
  for (int i = 1; i <= 20; ++i) {
    box->transform().SetLocalScale({1 + 0.05f * static_cast<float>(i), 1 + 0.05f * static_cast<float>(i), 1});
    StepPhysics(1);
  }
  StepPhysics(30);
  EXPECT_EQ(Count("Ground: enter Box"), 1);
  EXPECT_EQ(Count("Ground: exit Box"), 0);
  EXPECT_NEAR(box->position().y, 1.0f, 0.03f);  // now 2 × 2, resting on its new bottom
}

TEST_F(PhysicsContacts, DisablingAColliderEndsItsContactsForTheOtherSideOnly) {
  Listen(Ground()->gameObject());
  Rigidbody2D* box = DynamicBox("Box", {0, 0.6f});
  Listen(box->gameObject());
  StepPhysics(20);
  ASSERT_EQ(Count("Ground: enter Box"), 1);

  auto* collider = box->GetComponent<BoxCollider2D>();
  collider->SetEnabled(false);
  EXPECT_EQ(Count("Ground: exit Box"), 1);  // at once, while the box's collider still exists
  EXPECT_EQ(Count("Box: exit Ground"), 0);
  EXPECT_EQ(collider->shapeCount(), 0);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
  StepPhysics(20);
  EXPECT_LT(box->position().y, 0);  // nothing holds it up any more
}

// A scene unload with no body left starts Box2D over (its allocator gives back what the
// last screen's bodies took); the next scene must not notice: the gravity, the layer
// matrix and the contact callbacks carry over. A body that outlives the scene keeps the
// world it is in, and its motion.
TEST_F(PhysicsContacts, TheNextSceneFallsCollidesAndFiltersAsBeforeWhateverTheLastLeftBehind) {
  for (bool keepABody : {false, true}) {
    engine::testing::TestWorld world;
    events.clear();
    Physics2D& p = Physics2D::Current();
    SceneManager::Register(1, "Next", [](Scene&) {});
    p.SetGravity({0, -4});
    p.IgnoreLayerCollision(3, 0);
    for (int i = 0; i < 50; ++i) Ball("Crowd" + std::to_string(i), {static_cast<float>(i), 3});
    Rigidbody2D* kept = keepABody ? Ball("Kept", {100, 50}) : nullptr;
    if (kept) DontDestroyOnLoad(&kept->gameObject());
    world.Step(10, 0.02f);
    const float keptSpeed = kept ? kept->velocity().y : 0;

    SceneManager::LoadSceneAsync(1);
    world.Step(2, 0.0f);
    EXPECT_EQ(p.bodyCount(), keepABody ? 1u : 0u);
    if (kept) {
      EXPECT_NEAR(kept->velocity().y, keptSpeed, 1e-4f);
    }

    Listen(Ground()->gameObject());
    Rigidbody2D* box = DynamicBox("Box", {0, 2});
    Rigidbody2D* ghost = DynamicBox("Ghost", {3, 2}, {1, 1}, 3);
    world.Step(25, 0.02f);  // 0.5 s under the scene's gravity, not the default
    EXPECT_NEAR(box->velocity().y, -4 * 0.5f, 0.05f) << keepABody;
    world.Step(150, 0.02f);
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f) << keepABody;
    EXPECT_EQ(Count("Ground: enter Box"), 1) << keepABody;
    EXPECT_LT(ghost->position().y, -2) << keepABody;  // its layer still ignores the ground
  }
}

}  // namespace
}  // namespace physics_test
