// Ray casts and overlap queries, layer masks, and colliders that follow scale and size.
#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

// Three unit boxes on the x axis, the middle one on layer 8.
class PhysicsQueries : public PhysicsTest {
 protected:
  void SetUp() override {
    near = Box("Near", {2, 0}, 0);
    middle = Box("Middle", {5, 0}, 8);
    far = Box("Far", {8, 0}, 0);
  }
  BoxCollider2D* Box(const std::string& name, Vec2 at, int layer) {
    return Make(name, at, layer)->AddComponent<BoxCollider2D>();
  }
  BoxCollider2D *near = nullptr, *middle = nullptr, *far = nullptr;
};

TEST_F(PhysicsQueries, RaycastHitsTheNearestColliderThatTheMaskAllows) {
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10);  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.15f, 1e-4f);
  EXPECT_EQ(hit.transform(), &near->transform());

  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << 8).collider, middle);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));  // stops short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));

  // Starting inside a collider reports it at the origin.
  RaycastHit2D inside = Physics2D::Raycast({2, 0}, {1, 0});
  EXPECT_EQ(inside.collider, near);
  EXPECT_FLOAT_EQ(inside.fraction, 0);
  physics.SetQueriesStartInColliders(false);
  EXPECT_EQ(Physics2D::Raycast({2, 0}, {1, 0}).collider, middle);
}

TEST_F(PhysicsQueries, RaycastAllListsEveryColliderNearestFirstAndSkipsTriggersWhenAsked) {
  auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_EQ(hits[1].collider, middle);
  EXPECT_EQ(hits[2].collider, far);
  EXPECT_NEAR(hits[2].distance, 7.5f, 1e-4f);

  far->SetIsTrigger(true);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 3u);
  physics.SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, ~(1 << 8)).size(), 1u);
}

TEST_F(PhysicsQueries, PointAndCircleQueriesFindWhatIsThereAndObeyLayerMasks) {
  EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.3f}), middle);
  EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.3f}, ~(1 << 8)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({3.5f, 0}, 0.9f), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircleAll({3.5f, 0}, 1.1f).size(), 2u);

  // Where colliders overlap, the one nearest the camera (lowest z) comes first.
  GameObject* front = Make("Front", {5, 0});
  front->transform().SetPosition({5, 0, -1});
  auto* frontBox = front->AddComponent<BoxCollider2D>();
  auto under = Physics2D::OverlapPointAll({5, 0});
  ASSERT_EQ(under.size(), 2u);
  EXPECT_EQ(under[0], frontBox);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), frontBox);

  // The default mask skips the ignore-raycast layer.
  front->SetLayer(2);
  middle->gameObject().SetLayer(2);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, Physics2D::kAllLayers), frontBox);
}

TEST_F(PhysicsQueries, CollidersFollowLossyScaleSizeAndOffset) {
  GameObject* parent = Make("Parent", {0, 10});
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* go = GameObject::Create("Scaled", &parent->transform());
  auto* box = go->AddComponent<BoxCollider2D>();  // 1 × 1 local, 2 × 2 in the world
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 10}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 10}), nullptr);
  Rect b = box->bounds();
  EXPECT_NEAR(b.x, -1, 1e-4f);
  EXPECT_NEAR(b.width, 2, 1e-4f);

  box->SetSize({1.5f, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 10}), box);
  box->SetOffset({1, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 10}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 10}), nullptr);

  parent->transform().SetLocalScale({1, 1, 1});  // noticed at the next sync
  physics.SyncTransforms();
  EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 10}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.7f, 10}), box);

  // A circle under uneven scale stays round, sized by the larger axis.
  GameObject* round = Make("Round", {0, 20});
  round->transform().SetLocalScale({3, 1, 1});
  auto* circle = round->AddComponent<CircleCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0, 21.4f}), circle);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 21.6f}), nullptr);
}

}  // namespace
}  // namespace physics_test
