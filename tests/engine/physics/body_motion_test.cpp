// Bodies under gravity, materials, body types, forces and moves, and the two-way sync
// between bodies and transforms.
#include <cmath>
#include <memory>

#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

using PhysicsBodies = PhysicsTest;

TEST_F(PhysicsBodies, BoxFallsUnderGravityAndComesToRestOnTheGround) {
  Ground();
  Rigidbody2D* box = DynamicBox("Box", {0, 5});
  Transform& t = box->transform();
  t.SetPosition({0, 5, 3});  // depth is the renderer's, physics must leave it alone

  StepPhysics(25);  // 0.5 s of free fall: about g t² / 2 (semi-implicit Euler overshoots a hair)
  EXPECT_NEAR(5 - t.position().y, 0.5f * 9.81f * 0.25f, 0.07f);
  EXPECT_NEAR(box->velocity().y, -9.81f * 0.5f, 0.05f);

  StepPhysics(150);
  EXPECT_NEAR(t.position().y, 0.5f, 0.02f);
  EXPECT_NEAR(t.position().x, 0, 1e-3f);
  EXPECT_FLOAT_EQ(t.position().z, 3);
  EXPECT_NEAR(box->velocity().y, 0, 0.01f);
  EXPECT_NEAR(box->rotation(), 0, 0.1f);
  EXPECT_TRUE(box->IsSleeping());
}

TEST_F(PhysicsBodies, BouncinessOfTheMaterialDecidesTheRebound) {
  struct Case {
    const char* where;  // which component carries the material
    float bounciness;
    float minRebound, maxRebound;  // peak height of the centre after the first bounce
  } cases[] = {
      {"collider", 0.0f, 0.0f, 0.55f},
      {"collider", 0.8f, 1.4f, 2.4f},
      {"body", 0.8f, 1.4f, 2.4f},  // a collider without one uses its body's
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld world;  // a fresh world per case; the helpers build in it
    Ground();
    Rigidbody2D* rb = Ball("Ball", {0, 3});
    GameObject* ballObject = &rb->gameObject();
    auto* circle = ballObject->GetComponent<CircleCollider2D>();
    auto material = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, c.bounciness});
    if (std::string(c.where) == "collider")
      circle->SetSharedMaterial(material);
    else
      rb->SetSharedMaterial(material);

    world.Step(40, 0.02f);  // lands after about 0.71 s
    float peak = -1;
    for (int i = 0; i < 60; ++i) {
      world.Step(1, 0.02f);
      peak = std::max(peak, ballObject->transform().position().y);
    }
    EXPECT_GT(peak, c.minRebound) << c.where << " " << c.bounciness;
    EXPECT_LT(peak, c.maxRebound) << c.where << " " << c.bounciness;
  }
}

TEST_F(PhysicsBodies, KinematicBodyKeepsItsVelocityAndIgnoresGravityUntilSwitchedBack) {
  Rigidbody2D* box = DynamicBox("Box", {0, 10});
  StepPhysics(25);
  box->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_TRUE(box->isKinematic());
  Vec2 v = box->velocity();
  float y = box->position().y;
  ASSERT_LT(v.y, -4);

  StepPhysics(25);
  EXPECT_NEAR(box->velocity().y, v.y, 1e-4f);
  EXPECT_NEAR(box->position().y, y + v.y * 0.5f, 1e-3f);

  box->SetIsKinematic(false);
  StepPhysics(10);
  EXPECT_NEAR(box->velocity().y, v.y - 9.81f * 0.2f, 0.01f);
}

TEST_F(PhysicsBodies, MovingATransformByCodeTeleportsItsBody) {
  Ground();
  // A collider with no body is a static body of its own; it must follow its transform too.
  GameObject* post = Make("Post", {0, 3});
  post->AddComponent<BoxCollider2D>();
  Rigidbody2D* box = DynamicBox("Box", {5, 0.5f});
  StepPhysics(10);

  post->transform().SetPosition({10, 3});
  box->transform().SetPosition({-5, 4});
  physics.SyncTransforms();  // queries right after a move see it once synced
  EXPECT_EQ(Physics2D::OverlapPoint({10, 3}), post->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({-5, 4}), box->GetComponent<Collider2D>());

  StepPhysics(1);
  EXPECT_NEAR(box->position().x, -5, 1e-4f);
  EXPECT_NEAR(box->position().y, 4, 0.01f);
  StepPhysics(100);  // falls from the new place, not from the old one
  EXPECT_NEAR(box->transform().position().x, -5, 1e-3f);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsBodies, MovePositionOnAKinematicBodyArrivesInOneStepAndStops) {
  Rigidbody2D* platform = DynamicBox("Platform", {0, 0});
  platform->SetBodyType(RigidbodyType2D::Kinematic);
  platform->MovePosition({3, 1});
  platform->MoveRotation(90);
  StepPhysics(1);
  EXPECT_NEAR(platform->position().x, 3, 1e-5f);
  EXPECT_NEAR(platform->position().y, 1, 1e-5f);
  EXPECT_NEAR(platform->rotation(), 90, 1e-3f);
  EXPECT_NEAR(platform->transform().position().x, 3, 1e-5f);
  EXPECT_NEAR(platform->transform().eulerAngles().z, 90, 1e-2f);
  StepPhysics(5);
  EXPECT_NEAR(platform->velocity().x, 0, 1e-6f);
  EXPECT_NEAR(platform->position().x, 3, 1e-5f);
}

TEST_F(PhysicsBodies, ForcesAndImpulsesActOnTheMassAskedFor) {
  physics.SetGravity({0, 0});
  Rigidbody2D* box = DynamicBox("Box", {0, 0}, {2, 1});  // area 2: auto mass would be 2
  box->SetMass(4);
  EXPECT_FLOAT_EQ(box->mass(), 4);

  box->AddForce({8, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(box->velocity().x, 2, 1e-5f);
  box->AddForce({0, 40});  // a force acts over the step: Δv = F/m · dt
  StepPhysics(1);
  EXPECT_NEAR(box->velocity().y, 40.0f / 4 * 0.02f, 1e-5f);

  box->SetUseAutoMass(true);
  EXPECT_NEAR(box->mass(), 2, 1e-4f);
  box->AddTorque(1, ForceMode2D::Impulse);
  EXPECT_NEAR(box->angularVelocity(), 1 / box->inertia() * kRad2Deg, 1e-2f);

  box->SetFreezeRotation(true);
  box->AddTorque(5, ForceMode2D::Impulse);
  StepPhysics(1);
  EXPECT_FLOAT_EQ(box->angularVelocity(), 0);
}

TEST_F(PhysicsBodies, ContinuousDetectionStopsAFastBodyTunnellingThroughAnother) {
  for (auto mode : {CollisionDetectionMode2D::Discrete, CollisionDetectionMode2D::Continuous}) {
    engine::testing::TestWorld world;
    Physics2D::Current().SetGravity({0, 0});
    Rigidbody2D* plate = DynamicBox("Plate", {5, 0}, {0.1f, 4});
    plate->SetMass(1000);
    Rigidbody2D* ball = Ball("Ball", {0, 0}, 0.1f);
    ball->SetCollisionDetectionMode(mode);
    ball->SetVelocity({100, 0});  // 2 units a step against a plate 0.1 thick
    world.Step(10, 0.02f);
    bool continuous = mode == CollisionDetectionMode2D::Continuous;
    EXPECT_EQ(ball->position().x < 5, continuous) << "continuous " << continuous;
  }
}

TEST_F(PhysicsBodies, AnUnsimulatedBodyHoldsStillAndLeavesTheQueries) {
  Rigidbody2D* box = DynamicBox("Box", {0, 5});
  box->SetSimulated(false);
  StepPhysics(25);
  EXPECT_FLOAT_EQ(box->position().y, 5);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
  box->SetSimulated(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), box->GetComponent<Collider2D>());
  StepPhysics(25);
  EXPECT_LT(box->position().y, 4);
}

TEST_F(PhysicsBodies, ChildCollidersBecomeShapesOfTheNearestBody) {
  // Either order of making the parts must end with one body holding the child's collider,
  // and removing the body leaves the collider behind as a static one.
  for (bool bodyFirst : {true, false}) {
    engine::testing::TestWorld world;
    Ground();
    GameObject* parent = GameObject::Create("Cart");
    parent->transform().SetPosition({0, 4});
    GameObject* child = GameObject::Create("Wheel", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    Rigidbody2D* rb = nullptr;
    if (bodyFirst) rb = parent->AddComponent<Rigidbody2D>();
    auto* wheel = child->AddComponent<CircleCollider2D>();
    if (!bodyFirst) rb = parent->AddComponent<Rigidbody2D>();

    EXPECT_EQ(wheel->attachedRigidbody(), rb) << bodyFirst;
    EXPECT_EQ(rb->attachedColliderCount(), 1);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 1, 1e-4f);
    world.Step(150, 0.02f);
    EXPECT_NEAR(child->transform().position().y, 0.5f, 0.02f) << bodyFirst;
    EXPECT_NEAR(parent->transform().position().y, 0.5f, 0.02f) << bodyFirst;

    DestroyImmediate(rb);
    world.Step(50, 0.02f);
    EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0.5f}), wheel) << bodyFirst;
  }
}

}  // namespace
}  // namespace physics_test
