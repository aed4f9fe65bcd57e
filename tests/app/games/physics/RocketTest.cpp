/*
 * Taps a rocket that flies along a path and checks that it bursts on the spot, changes its look
 * and starts the path afresh. SetUp builds one rocket under the game object, with an explosion
 * template whose particles can be read back. A tap goes straight to the rocket's handler, and the
 * resulting bursts are found under the game's effect parent. The path's shape is tested by itself,
 * without a world.
 */
#include <string>
#include <vector>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/physics/PathAnimation.h"
#include "app/games/physics/RocketGameHandler.h"
#include "app/games/physics/RocketHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/app/games/physics/PhysicsToyFixture.h"

using namespace engine;
using physicstest::Picture;
using physicstest::Tone;

namespace {

// The last point differs from the first, so a closed path has a fourth segment leading back to the
// start.
const std::vector<Vec3> kPath = {{-2, -3, 0}, {2, -1, 0}, {1, 3, 0}, {-2, 1, 0}};

class Rockets : public physicstest::PhysicsToyTest {
 protected:
  RocketGameHandler* game = nullptr;
  RocketHandler* rocket = nullptr;
  // Each colour fills a different channel, so no two bursts next to each other in the list can be
  // confused.
  std::vector<Color> colours = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};

  void SetUp() override {
    // Comes first, because the base sets up the camera and the sound player that the rockets rely
    // on.
    PhysicsToyTest::SetUp();
    Build([this](Transform* parent) {
      auto* root = GameObject::Create("Rocket Game", parent);
      auto* one = GameObject::Create("Rocket", &root->transform());
      auto* look = one->AddComponent<SpriteRenderer>();
      auto* path = one->AddComponent<PathAnimation>();
      path->waypoints = kPath;
      path->duration = 4;
      rocket = one->AddComponent<RocketHandler>();
      rocket->_spriteRenderer = look;
      rocket->_path = path;
      game = root->AddComponent<RocketGameHandler>();
      game->_explosionEffect =
          ObjectTemplate{"Boom", [](Transform* p) {
                           auto* fx = GameObject::Create("Boom", p);
                           auto* ps = fx->AddComponent<ParticleSystem>();
                           // The colour handler is given the burst's own particle system, which is
                           // where the colour test later reads the result.
                           fx->AddComponent<ParticleColorHandler>()->_particleSystems = {ps};
                           return fx;
                         }};
      game->_rocketEffect = Tone("boom", 0.3);
      game->_rocketSprites = {Picture("red rocket"), Picture("blue rocket")};
      game->_explosionColors = colours;
      game->_notificationPanelImage = Picture("night panel");
      return root;
    });
    tw.Step();
  }

  // Bursts come in the order of the parent's children, which the colour test takes as the order of
  // the taps.
  std::vector<GameObject*> Explosions() const {
    std::vector<GameObject*> out;
    for (Transform* t : game->EffectParent()->children()) out.push_back(&t->gameObject());
    return out;
  }
};

TEST_F(Rockets, EveryRocketStartsWithALookFromTheSet) {
  EXPECT_EQ(frame.upperPanel->name, "night panel");
  std::string look = rocket->_spriteRenderer->sprite()->name;
  EXPECT_TRUE(look == "red rocket" || look == "blue rocket") << look;
}

TEST_F(Rockets, ATappedRocketBurstsWhereItIsAndStartsItsPathAgain) {
  // Lets the rocket fly well away from the first waypoint, so that the jump back to it can be told
  // from standing still.
  tw.StepSeconds(1.3f);
  Vec3 where = rocket->transform().position();
  rocket->_spriteRenderer->SetSprite(nullptr);  // so the new look shows
  auto pointer = Pointer();
  rocket->OnPointerDown(pointer);
  ASSERT_EQ(Explosions().size(), 1u);
  Vec3 burst = Explosions()[0]->transform().position();
  EXPECT_NEAR(burst.x, where.x, 1e-4f);
  EXPECT_NEAR(burst.y, where.y, 1e-4f);
  EXPECT_EQ(burst.z, 0);
  EXPECT_TRUE(FacadeSounding());
  // No frame has run since the tap, so the tap itself must have put the rocket back and set the
  // elapsed time to exactly 0.
  EXPECT_NEAR(rocket->transform().position().x, kPath[0].x, 1e-4f);
  EXPECT_NEAR(rocket->transform().position().y, kPath[0].y, 1e-4f);
  ASSERT_NE(rocket->_spriteRenderer->sprite(), nullptr);
  EXPECT_FALSE(rocket->_path->IsPaused());
  EXPECT_EQ(rocket->_path->Elapsed(), 0);
  tw.StepSeconds(0.5f);
  EXPECT_GT(Vec3::Distance(rocket->transform().position(), kPath[0]), 0.1f);  // flying again
}

TEST_F(Rockets, ExplosionColoursFollowTheListAndWrap) {
  auto pointer = Pointer();
  // Five taps on three colours: bursts 3 and 4 must use colours 0 and 1 again. No frame passes
  // between the taps, so all five bursts can be counted together.
  for (int tap = 0; tap < 5; ++tap) rocket->OnPointerDown(pointer);
  auto booms = Explosions();
  ASSERT_EQ(booms.size(), 5u);
  for (size_t i = 0; i < booms.size(); ++i) {
    Color got = booms[i]->GetComponent<ParticleSystem>()->main.startColor.color();
    const Color& want = colours[i % colours.size()];
    EXPECT_EQ(got.r, want.r) << "burst " << i;
    EXPECT_EQ(got.g, want.g) << "burst " << i;
    EXPECT_EQ(got.b, want.b) << "burst " << i;
  }
}

TEST(PathAnimationShape, PassesThroughEveryWaypoint) {
  PathAnimation path;
  path.waypoints = kPath;
  for (bool closed : {true, false}) {
    path.closed = closed;
    // Four points make four segments when the end joins the start, and three when it does not.
    // Waypoint k then lies at k / segments of the way, for example at 0.25 for the second point of
    // the closed path.
    const int segments = closed ? 4 : 3;
    for (int k = 0; k <= segments; ++k) {
      Vec3 p = path.PointAt(static_cast<float>(k) / static_cast<float>(segments));
      // On the closed path k reaches 4, which wraps to the first waypoint.
      Vec3 want = kPath[static_cast<size_t>(k % 4)];
      if (!closed && k == segments) want = kPath.back();
      EXPECT_NEAR(p.x, want.x, 1e-4f) << "closed " << closed << " point " << k;
      EXPECT_NEAR(p.y, want.y, 1e-4f) << "closed " << closed << " point " << k;
    }
  }
}

}  // namespace
