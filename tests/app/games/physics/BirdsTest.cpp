/*
 * Exercises a toy in which birds pop in pair by pair, hit walls and react to taps. The fixture
 * gives the generator a bird template and numbered data entries; the generator makes the birds
 * over simulated time, and the tests read them back from its parent object. Contacts and taps are
 * handed straight to a bird's handler, and their results are read from the hit effect, the
 * animator and the shared sound source. Random results are drawn many times and checked against
 * their limits.
 */
#include <set>
#include <string>
#include <vector>

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/physics/BirdHandler.h"
#include "app/games/physics/BirdsGenerator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/app/games/physics/PhysicsToyFixture.h"

using namespace engine;
using physicstest::Picture;
using physicstest::Tone;

namespace {

// Lets a test hand the bird a contact of its choosing.
class ProbeBird : public BirdHandler {
 public:
  using BirdHandler::OnCollisionEnter2D;
};

// The states are named by the handler's own constants, so a test can compare the animator's
// current state with the same constant.
std::shared_ptr<const AnimatorController> Moods() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle");
  c->AddState(BirdHandler::HAPPY);
  c->AddState(BirdHandler::HIT);
  return c;
}

class Birds : public physicstest::PhysicsToyTest {
 protected:
  BirdsGenerator* game = nullptr;

  // Each entry's sprite is named after its index, which lets a test tell from a bird's look which
  // entry it was made from. All entries share one colour, the one the trail test works from.
  void BuildBirds(int count) {
    Build([&](Transform* parent) {
      auto* root = GameObject::Create("Birds Game", parent);
      game = root->AddComponent<BirdsGenerator>();
      game->_birdPrefab = ObjectTemplate{"Bird", [](Transform* p) { return Bird(p); }};
      game->_hitEffectPrefab = ObjectTemplate{"Hit", [](Transform* p) {
                                                auto* fx = GameObject::Create("Hit", p);
                                                // Creating the effect must not start it by itself.
                                                fx->AddComponent<ParticleSystem>()->main.playOnAwake = false;
                                                return fx;
                                              }};
      for (int i = 0; i < count; ++i)
        game->_birdDataList.push_back({Picture("bird" + std::to_string(i)), Color{0.5f, 0.6f, 0.9f, 0.3f}});
      for (int i = 0; i < 4; ++i) game->_flyingSound.push_back(Tone("fly" + std::to_string(i), 0.3));
      game->_hitSound = {Tone("hit", 0.3)};
      game->_notificationPanelBackground = Picture("panel");
      return root;
    });
  }

  static GameObject* Bird(Transform* parent) {
    auto* bird = GameObject::Create("Bird", parent);
    auto* look = GameObject::Create("Face", &bird->transform())->AddComponent<SpriteRenderer>();
    bird->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    bird->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* trail = bird->AddComponent<TrailRenderer>();
    // The bird carries the probe subclass, so a test can fetch it by that type and call its
    // collision callback directly.
    auto* handler = bird->AddComponent<ProbeBird>();
    handler->_birdSpriteRenderer = look;
    handler->_trailRenderer = trail;
    handler->_animator = bird->AddComponent<Animator>(Moods());
    return bird;
  }

  // Returns an empty list while the generator has no parent object yet, so it can be polled from
  // the first frame. The birds come in the order of the parent's children.
  std::vector<GameObject*> Flock() const {
    std::vector<GameObject*> out;
    if (game->BirdsParent())
      for (Transform* t : game->BirdsParent()->children()) out.push_back(&t->gameObject());
    return out;
  }
  static std::string Look(GameObject* bird) {
    return bird->GetComponentInChildren<SpriteRenderer>()->sprite()->name;
  }
};

TEST_F(Birds, PairsPopInFromTheMiddleOutwardEachInItsOwnCell) {
  BuildBirds(6);
  tw.Step();
  EXPECT_EQ(frame.upperPanel->name, "panel");
  const double started = TimeOf("Generate Bird");
  // The cells share the screen's width less one unit at either side.
  const float w = (ScreenBoundsManager::GetScreenHalfWidth() - 1) * 2;
  struct Pair {
    double after;
    // Entry indices, not positions: with six entries the middle two come first, then their outer
    // neighbours, each pair a quarter of a second after the one before.
    int left, right;
  } pairs[] = {{0, 2, 3}, {0.25, 1, 4}, {0.5, 0, 5}};
  size_t made = 0;
  for (const Pair& pair : pairs) {
    // Must be an ASSERT, because the code below indexes the two new birds and would run off the
    // end of the list without them.
    ASSERT_TRUE(StepUntil([&] { return Flock().size() >= made + 2; }, 1)) << "pair " << pair.left;
    EXPECT_NEAR(tw.time() - started, pair.after, 1.5 * kFrame);
    auto flock = Flock();
    int entries[2] = {pair.left, pair.right};
    for (int k = 0; k < 2; ++k) {
      GameObject* bird = flock[made + static_cast<size_t>(k)];
      int i = entries[k];
      EXPECT_EQ(Look(bird), "bird" + std::to_string(i));
      // The centre of cell i out of six, measured from the middle of the screen. Entry 2 gives w /
      // 6 * 2.5 - w / 2, which is -w / 12, and entry 3 mirrors it at +w / 12.
      EXPECT_NEAR(bird->transform().position().x, w / 6 * (i + 0.5f) - w / 2, 0.05f);
    }
    made += 2;
  }
  // A further second shows that no more birds follow the third pair.
  tw.StepSeconds(1);
  EXPECT_EQ(Flock().size(), 6u);
}

TEST_F(Birds, ANewBirdGrowsInWithItsTrailAndHopsUp) {
  BuildBirds(2);
  tw.Step(2);
  GameObject* bird = Flock().front();
  EXPECT_LT(bird->transform().localScale().x, 0.1f);
  EXPECT_GT(bird->GetComponent<Rigidbody2D>()->velocity().y, 0);
  auto* trail = bird->GetComponent<TrailRenderer>();
  EXPECT_NEAR(trail->endColor.b, 0.9f, 1e-4f);
  EXPECT_NEAR(trail->endColor.a, 0.3f, 1e-4f);
  // The trail starts 0.2 darker than the entry's colour: red 0.5 becomes 0.3 and blue 0.9 becomes
  // 0.7. Its start is opaque, while its end keeps the entry's own alpha of 0.3.
  EXPECT_NEAR(trail->startColor.r, 0.3f, 1e-4f);
  EXPECT_NEAR(trail->startColor.b, 0.7f, 1e-4f);
  EXPECT_EQ(trail->startColor.a, 1);
  tw.StepSeconds(1.1f);
  EXPECT_NEAR(bird->transform().localScale().x, 1, 1e-4f);
}

TEST_F(Birds, AnOddCountIsReportedAndTheLastEntryLeftOut) {
  BuildBirds(5);
  tw.StepSeconds(1);
  EXPECT_GE(TimeOf("Bird count should be in even numbers."), 0);
  std::set<std::string> looks;
  for (GameObject* bird : Flock()) looks.insert(Look(bird));
  // Compared as a set, because the order in which the pairs appear does not matter here.
  EXPECT_EQ(looks, (std::set<std::string>{"bird0", "bird1", "bird2", "bird3"}));
}

TEST_F(Birds, OnlyTheTopAndHighSideWallsCountAsHits) {
  BuildBirds(2);
  tw.StepSeconds(1.2f);
  GameObject* bird = Flock().front();
  auto* probe = bird->GetComponent<ProbeBird>();
  auto* own = bird->GetComponent<CircleCollider2D>();
  struct Case {
    const char* wall;
    float y;
    // The heights are the bird's, not the wall's. The top counts even at -4, while a side wall
    // counts at -1.9 and no longer at -2.
    bool hit;
  } cases[] = {{"Top Edge", 5, true},    {"Top Edge", -4, true},   {"Left Edge", -1.9f, true},
               {"Right Edge", 3, true},  {"Left Edge", -2, false}, {"Right Edge", -5, false},
               {"Bottom Edge", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wall) + " at " + std::to_string(c.y));
    // The wait comes before the bird is placed, since a second of simulation could move it away
    // from the height under test.
    Hush();
    game->HitEffect()->SetActive(false);
    // No frame runs between creating this wall and destroying it, so the hand-made contact is the
    // only one it can cause.
    GameObject* wall = GameObject::Create(c.wall);
    wall->SetTag("Wall");
    auto* box = wall->AddComponent<BoxCollider2D>();
    bird->transform().SetPosition({1, c.y, 0});
    Collision2D contact(*box, *own, {0, 5}, {});
    probe->OnCollisionEnter2D(contact);
    EXPECT_EQ(game->HitEffect()->activeSelf(), c.hit);
    EXPECT_EQ(FacadeSounding(), c.hit);
    if (c.hit) {
      Vec3 at = game->HitEffect()->transform().position();
      EXPECT_NEAR(at.x, 1, 1e-4f);
      // The effect shows half a unit above the bird, for example at 5.5 when the bird is at 5.
      EXPECT_NEAR(at.y, c.y + 0.5f, 1e-4f);
      EXPECT_EQ(bird->GetComponent<Animator>()->currentStateName(), BirdHandler::HIT);
    }
    DestroyImmediate(wall);
  }
}

TEST_F(Birds, ATapFlingsTheBirdUpAndTowardsTheMiddle) {
  // The push is random, so each position is drawn twenty times. The values around zero pin down
  // the change of direction: -0.01 is pushed right, while exactly 0 is pushed left.
  for (float x : {-3.0f, -0.01f, 0.0f, 2.5f})
    for (int draw = 0; draw < 20; ++draw) {
      Vec2 push = BirdHandler::TapImpulse(x);
      EXPECT_GE(push.y, 10);
      EXPECT_LE(push.y, 16);
      EXPECT_GE(std::abs(push.x), 6);
      EXPECT_LE(std::abs(push.x), 10);
      EXPECT_EQ(push.x > 0, x < 0) << "from x " << x;
    }
  BuildBirds(2);
  tw.StepSeconds(1.2f);
  GameObject* bird = Flock().front();
  auto pointer = Pointer();
  bird->GetComponent<ProbeBird>()->OnPointerDown(pointer);
  EXPECT_TRUE(FacadeSounding());
  EXPECT_EQ(bird->GetComponent<Animator>()->currentStateName(), BirdHandler::HAPPY);
}

TEST_F(Birds, NoFlyingClipRepeatsWithinThreeTaps) {
  BuildBirds(2);
  tw.Step();
  std::set<int> everUsed;
  for (int group = 0; group < 50; ++group) {
    std::set<int> used;
    // Only draws within one group of three must differ; the first draw of a group may equal the
    // last one of the group before.
    for (int tap = 0; tap < 3; ++tap) used.insert(game->RandomValue());
    EXPECT_EQ(used.size(), 3u) << "group " << group;
    everUsed.insert(used.begin(), used.end());
  }
  // Each group leaves out one of the four clips, so this holds only if it is not the same clip
  // that is left out in all fifty groups.
  EXPECT_EQ(everUsed.size(), 4u);
}

}  // namespace
