/*
 * Drives the jelly popping game in a simulated world and checks how jellies spawn, move, pop and
 * disappear. MakeJelly assembles a jelly from the game's own components with test pictures and
 * sounds. JellyGame then offers two ways in: BuildGame runs the manager, which spawns jellies from
 * that template as time passes, while LoneJelly stands one up without a manager and fills in its
 * fields by hand. Tests advance the clock through tw, deliver touches with PointerDown and read
 * the outcome off the components.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/popping/SpawnSpacing.h"
#include "app/games/popping/jelly/JellyBalloonMovement.h"
#include "app/games/popping/jelly/JellyForwardMovement.h"
#include "app/games/popping/jelly/JellyIconBalloonEffect.h"
#include "app/games/popping/jelly/JellyIconMovement.h"
#include "app/games/popping/jelly/JellyPopping.h"
#include "app/games/popping/jelly/JellyPoppingManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/games/popping/PoppingFixture.h"

using namespace engine;
using Kind = JellyPopping::TypeOfFish;
using poppingtest::Clip;
using poppingtest::Picture;
using poppingtest::Tone;

namespace {

// A jelly as the game's template makes one: bubble, sounds, rise, sway and the creature.
struct JellyParts {
  // Two separate clips, so that comparing the source's clip with one of them tells which sound a
  // pop chose.
  Clip starfish = Tone("starfish", 0.5), general = Tone("general", 0.5);
  int sparkles = 0;
};

// The sparkle template keeps the raw parts pointer, so parts must outlive the jelly. The creature
// has to stay the jelly's first child, because the tests reach it with GetChild(0).
GameObject* MakeJelly(Transform* parent, JellyParts* parts) {
  GameObject* go = GameObject::Create("Jelly", parent);
  auto* bubble = go->AddComponent<SpriteRenderer>();
  bubble->SetSprite(Picture("bubble"));
  go->AddComponent<CircleCollider2D>();
  auto* source = go->AddComponent<AudioSource>();
  auto* jelly = go->AddComponent<JellyPopping>();
  jelly->_jellySounds = source;
  jelly->_starFishSound = parts->starfish;
  jelly->_generalSounds = {parts->general};
  jelly->bubbleImgae = bubble;
  jelly->sparkleEffect = ObjectTemplate{"Sparkle", [parts](Transform* p) {
                                          ++parts->sparkles;
                                          return GameObject::Create("Sparkle", p);
                                        }};
  go->AddComponent<JellyForwardMovement>()->_speed = 2;
  auto* sway = go->AddComponent<JellyBalloonMovement>();
  sway->_effectType = JellyBalloonMovement::EffectType::Horizontal;
  sway->_amplitude = 0.3f;
  GameObject* creature = GameObject::Create("Creature", &go->transform());
  creature->AddComponent<SpriteRenderer>();
  // Animator, swim and balloon effect start switched off, so a test that finds them enabled after
  // a touch knows the pop did it.
  creature->AddComponent<Animator>()->SetEnabled(false);
  auto* swim = creature->AddComponent<JellyIconMovement>();
  swim->_moveDirection = JellyIconMovement::Direction::Left;
  swim->SetEnabled(false);
  creature->AddComponent<JellyIconBalloonEffect>()->SetEnabled(false);
  return go;
}

class JellyGame : public poppingtest::PoppingTest {
 protected:
  JellyParts parts;
  JellyPoppingManager* game = nullptr;
  Transform* jellies = nullptr;

  // Six kinds, five looks each (sprite names "k<kind>l<look>"), and with `inBubble` each
  // look inside the bubble too ("b<kind>l<look>").
  void BuildGame(bool inBubble = false) {
    // The lambda stores the list and the manager in the fixture, so jellies and game point at the
    // most recently built game; building again replaces both.
    Build([this, inBubble](Transform* parent) {
      GameObject* root = GameObject::Create("JellyPopping", parent);
      jellies = &GameObject::Create("Jellies", &root->transform())->transform();
      game = root->AddComponent<JellyPoppingManager>();
      game->parent = jellies;
      game->jelly = ObjectTemplate{"Jelly", [this](Transform* p) { return MakeJelly(p, &parts); }};
      game->_notificationPanelBackground = Picture("panel");
      for (int kind = 0; kind < 6; ++kind) {
        FishImages entry{static_cast<Kind>(kind), {}};
        for (int look = 0; look < 5; ++look) {
          // Names are put together from single characters, so kind and look must each stay below
          // 10. Kind 3 with look 1 gives "k3l1", and its picture inside the bubble is "b3l1".
          const char name[] = {'k', static_cast<char>('0' + kind), 'l', static_cast<char>('0' + look), 0};
          entry._imagesOfFish.push_back(Picture(name));
          const char bubbled[] = {'b', name[1], 'l', name[3], 0};
          if (inBubble) entry._imagesInBubble.push_back(Picture(bubbled));
        }
        game->_allFishImages.push_back(entry);
      }
      return root;
    });
  }

  // A lone jelly of one kind, popped where it stands.
  JellyPopping* LoneJelly(Kind kind, Vec3 at = {0, 0, 0}) {
    // The jelly comes back unpopped, and callers send the touch themselves. With no manager here
    // to supply them, the kind and both ranges are set before the first step, so the jelly's first
    // frame already sees them.
    GameObject* go = Build([this](Transform* p) { return MakeJelly(p, &parts); });
    go->transform().SetPosition(at);
    auto* jelly = go->GetComponent<JellyPopping>();
    jelly->_typeOfFish = kind;
    jelly->yPosRange = ScreenBoundsManager::GetScreenHalfHeight();
    jelly->xPosRange = ScreenBoundsManager::GetScreenHalfWidth() - 2;
    tw.Step();
    return jelly;
  }

  // Goes from the jelly to its first child, the creature, whose sprite name carries the kind at
  // index 1 and the look at index 3.
  std::string LookOf(int child) const {
    return jellies->GetChild(child)->GetChild(0)->gameObject().GetComponent<SpriteRenderer>()->sprite()->name;
  }
};

TEST_F(JellyGame, FirstJellyAtOnceThenOneEveryTwoSecondsFromBelowTheBottomEdge) {
  BuildGame();
  tw.Step();
  ASSERT_EQ(jellies->childCount(), 1);
  EXPECT_FLOAT_EQ(game->_prevSpawnPos.y, -ScreenBoundsManager::GetScreenHalfHeight() - 2);
  EXPECT_EQ(frame.upperPanel->name, "panel");
  // The checks sit on either side of the two-second mark: 1.9 s after the first step there is
  // still one jelly, at 2.1 s there are two, and at 4.1 s three.
  tw.StepSeconds(1.9f);
  EXPECT_EQ(jellies->childCount(), 1);
  tw.StepSeconds(0.2f);
  EXPECT_EQ(jellies->childCount(), 2);
  tw.StepSeconds(2);
  EXPECT_EQ(jellies->childCount(), 3);
}

TEST_F(JellyGame, EachRunOfSixShowsSixKindsInOneLookAndLooksDoNotRepeatWithinFive) {
  BuildGame();
  tw.Step();
  // Sprite names are "k<kind>l<look>".
  std::set<char> looks;
  for (int cycle = 0; cycle < 5; ++cycle) {
    // Six draws that leave six distinct entries in the set cannot contain a repeat. The same
    // reasoning covers the five looks gathered across the cycles.
    std::set<char> kinds;
    char look = 0;
    for (int i = 0; i < 6; ++i) {
      // The very first jelly already appeared in the step after BuildGame, so waiting before it
      // would skip one and shift each later run of six.
      if (i > 0 || cycle > 0) tw.StepSeconds(2.0f);
      // Takes the newest jelly as the last child instead of keeping a running index, since older
      // ones may have left through the top edge and been destroyed.
      const std::string name = LookOf(jellies->childCount() - 1);
      ASSERT_EQ(name.size(), 4u);
      kinds.insert(name[1]);
      if (i == 0) look = name[3];
      EXPECT_EQ(name[3], look) << "cycle " << cycle << " jelly " << i;
      EXPECT_EQ(name[1], '0' + game->indexOfFishType);
    }
    EXPECT_EQ(kinds.size(), 6u) << "cycle " << cycle;
    looks.insert(look);
  }
  EXPECT_EQ(looks.size(), 5u);
}

TEST_F(JellyGame, SpawnPointsKeepTheirDistanceOrMirrorAndStayInside) {
  struct Case {
    float drawn, previous, expected;
  };
  const float r = 3;
  const Case cases[] = {
      {1.0f, 0.0f, 2.5f},     // too close on the right: pushed to 2.5 away
      {-1.0f, 0.0f, -2.5f},   // too close on the left
      {2.0f, 1.0f, -3.0f},    // 3.5 would pass the edge: mirrored to -3.5, clamped to -3
      {-0.2f, 0.4f, -2.1f},   // pushed left, still inside
      {-2.0f, -0.8f, 3.0f},   // -3.3 reaches the edge: mirrored (3.3), clamped to 3
      {0.5f, 0.5f, 0.5f},     // exactly equal: left alone
      {2.9f, -1.0f, 2.9f},    // far enough already
  };
  // Arguments are the drawn x, the previous x, the half range and the least distance. For -0.2
  // after 0.4 the gap is 0.6, so the point moves to 0.4 - 2.5 = -2.1; 2.9 after -1 is 3.9 away and
  // stays.
  for (const Case& c : cases)
    EXPECT_NEAR(popping::SpacedSpawnX(c.drawn, c.previous, r, 2.5f), c.expected, 1e-5f)
        << c.drawn << " after " << c.previous;

  BuildGame();
  tw.Step();
  // Points are random, so many are drawn. Just the bounds are asserted, because a draw equal to
  // the previous one is left alone and may legitimately be closer than the distance.
  for (int i = 0; i < 300; ++i) {
    const Vec3 p = game->GetRandomPos();
    EXPECT_LE(std::fabs(p.x), game->initialXRange + 1e-5f);
    EXPECT_FLOAT_EQ(p.y, -ScreenBoundsManager::GetScreenHalfHeight() - 2);
  }
}

TEST_F(JellyGame, RisingJellyIsDestroyedOnceItsCentrePassesTheTopEdge) {
  JellyPopping* jelly = LoneJelly(Kind::Octopus, {0, 7.0f, 0});
  // Sway is off so that the rise alone is being measured.
  jelly->GetComponent<JellyBalloonMovement>()->SetEnabled(false);
  // The Ref turns false once the jelly is destroyed, whereas the plain pointer would dangle. The
  // time limit in the loop ends the test if the jelly never leaves.
  Ref<JellyPopping> alive(jelly);
  float lastSeen = 0;
  while (alive && tw.time() < 3) {
    lastSeen = alive->transform().position().y;
    tw.Step();
  }
  ASSERT_FALSE(alive);
  // The last frame it was seen it had not passed the edge; one step of 2 units/s later it had.
  EXPECT_LE(lastSeen, ScreenBoundsManager::GetScreenHalfHeight());
  // At 2 units/s, 0.05 units is 25 ms of travel, so the jelly must have been within that distance
  // of the edge when last seen.
  EXPECT_GT(lastSeen, ScreenBoundsManager::GetScreenHalfHeight() - 0.05f);
}

TEST_F(JellyGame, ACreatureSwimmingRightTakesItsJellyAwayPastTheWidthPlusFour) {
  const float width = ScreenBoundsManager::GetScreenWidth();
  // The limit is measured from the full screen width, not the half width. Starting at width + 3
  // leaves the creature one unit to swim.
  JellyPopping* jelly = LoneJelly(Kind::U, {width + 3.0f, 0, 0});
  Ref<JellyPopping> alive(jelly);
  PointerDown(*jelly);
  Transform& creature = *jelly->transform().GetChild(0);
  EXPECT_TRUE(creature.gameObject().GetComponent<SpriteRenderer>()->flipX());
  double goneAt = -1;
  float lastX = 0;
  while (alive && tw.time() < 5) {
    // The creature is read rather than the jelly, since this kind moves by swimming inside a
    // parent whose own forward movement is off. It is destroyed together with that parent, so it
    // may be read only while alive holds.
    lastX = creature.position().x;
    tw.Step();
    // If the loop times out goneAt keeps its -1 and the assertion below fails.
    if (!alive) goneAt = tw.time();
  }
  ASSERT_GT(goneAt, 0);
  EXPECT_GT(lastX, width + 4 - 0.2f);
  EXPECT_LE(lastX, width + 4 + 0.2f);
}

TEST_F(JellyGame, APopClearsTheTiltAndASecondTouchDoesNothing) {
  // Each jelly rises tilted by a whole number of degrees from -10 to 20.
  JellyPopping* jelly = nullptr;
  // The tilt is random, so thirty jellies are sampled; the last one is kept for the pop.
  for (int i = 0; i < 30; ++i) {
    jelly = LoneJelly(Kind::Crab);
    float tilt = jelly->transform().eulerAngles().z;
    // Angles past 180 are brought back to negative ones: 350 becomes -10.
    if (tilt > 180) tilt -= 360;
    EXPECT_GE(tilt, -10.001f);
    EXPECT_LE(tilt, 20.001f);
    EXPECT_NEAR(tilt, std::round(tilt), 1e-3f);
  }
  PointerDown(*jelly);
  EXPECT_NEAR(jelly->transform().eulerAngles().z, 0, 1e-3f);
  EXPECT_FALSE(jelly->GetComponent<CircleCollider2D>()->enabled());  // no longer in the way
  EXPECT_TRUE(jelly->check);
  EXPECT_FLOAT_EQ(jelly->bubbleImgae->color().a, 0);
  auto* source = jelly->GetComponent<AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  // Silencing the first pop's sound lets the second touch be judged: had it played anything, the
  // source would be playing again. The sparkle count is shared by the thirty jellies, but one pop
  // is all it may show.
  source->Stop();
  PointerDown(*jelly);
  EXPECT_EQ(parts.sparkles, 1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(JellyGame, TheBubbleShowsItsOwnCreatureInsideUntilThePopFreesIt) {
  for (bool inBubble : {true, false}) {
    SCOPED_TRACE(inBubble ? "with pictures in the bubble" : "without");
    BuildGame(inBubble);
    tw.Step();
    auto* jelly = jellies->GetChild(0)->gameObject().GetComponent<JellyPopping>();
    auto* creature = jelly->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
    const std::string look = creature->sprite()->name;  // "k<kind>l<look>"
    ASSERT_TRUE(jelly->bubbleImgae->sprite());
    // For a creature "k3l1" the bubble must show "b3l1". Without such pictures it keeps the
    // template's "bubble", and the creature itself stays visible through it.
    EXPECT_EQ(jelly->bubbleImgae->sprite()->name, inBubble ? "b" + look.substr(1) : "bubble");
    EXPECT_EQ(creature->enabled(), !inBubble);
    PointerDown(*jelly);
    EXPECT_TRUE(creature->enabled());
    EXPECT_FLOAT_EQ(jelly->bubbleImgae->color().a, 0);
    // Takes the first game down before the second pass builds its own.
    engine::Destroy(&game->gameObject());
    tw.Step();
  }
}

TEST_F(JellyGame, EachKindLeavesItsOwnWay) {
  struct Case {
    Kind kind;
    bool forwardOn, swayOn, swimOn;
    float speed;
    // A pointer to member lets the table name a clip that belongs to the fixture and is made anew
    // for each test.
    Clip JellyParts::*sound;
  };
  // The jellyfish is left to the next test, because its direction varies from pop to pop. A speed
  // of 0 is a filler for kinds whose forward movement ends up off, where speed is not checked.
  const Case cases[] = {
      {Kind::StarFish, true, false, false, 6, &JellyParts::starfish},
      {Kind::Octopus, true, true, false, 4, &JellyParts::general},
      {Kind::U, false, false, true, 0, &JellyParts::general},
      {Kind::Crab, true, true, false, 6, &JellyParts::general},
      {Kind::Fish, false, false, true, 0, &JellyParts::general},
  };
  for (const Case& c : cases) {
    JellyPopping* jelly = LoneJelly(c.kind);
    PointerDown(*jelly);
    const auto* forward = jelly->GetComponent<JellyForwardMovement>();
    GameObject& creature = jelly->transform().GetChild(0)->gameObject();
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(forward->enabled(), c.forwardOn);
    if (c.forwardOn) {
      EXPECT_FLOAT_EQ(forward->_speed, c.speed);
    }
    EXPECT_EQ(jelly->GetComponent<JellyBalloonMovement>()->enabled(), c.swayOn);
    EXPECT_EQ(creature.GetComponent<JellyIconMovement>()->enabled(), c.swimOn);
    EXPECT_EQ(creature.GetComponent<JellyIconBalloonEffect>()->enabled(), c.swimOn);
    EXPECT_TRUE(creature.GetComponent<Animator>()->enabled());
    EXPECT_EQ(jelly->GetComponent<AudioSource>()->clip(), parts.*c.sound);
  }
}

TEST_F(JellyGame, AJellyfishGoingUpSwaysSidewaysAndOneGoingDiagonallyStopsSwaying) {
  std::set<std::string> seen;
  // Directions come up at random, so jellies are popped until three have been seen. Were the three
  // equally likely, forty pops would miss one less than once in a million runs.
  for (int i = 0; i < 40 && seen.size() < 3; ++i) {
    JellyPopping* jelly = LoneJelly(Kind::JellyFish);
    PointerDown(*jelly);
    const auto* forward = jelly->GetComponent<JellyForwardMovement>();
    const auto* sway = jelly->GetComponent<JellyBalloonMovement>();
    seen.insert(forward->_movingDirection);
    EXPECT_FLOAT_EQ(forward->_speed, 4);
    if (forward->_movingDirection == "Top") {
      EXPECT_TRUE(sway->enabled());
      EXPECT_EQ(sway->_effectType, JellyBalloonMovement::EffectType::Horizontal);
      EXPECT_FLOAT_EQ(sway->_amplitude, 2);
      EXPECT_FLOAT_EQ(sway->_speed, 4);
    } else {
      EXPECT_FALSE(sway->enabled()) << forward->_movingDirection;
    }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Top", "betTopLeft", "betTopRight"}));
}

// Speed applies to each axis in full: 3 units/s for 0.5 s gives 1.5 on x and 1.5 on y, so a
// diagonal covers about 2.12 units. Diagonals are watched at the top or bottom edge, not at the
// sides.
TEST_F(JellyGame, DiagonalsMoveByTheSpeedOnEachAxisAndPickTheEdgeToWatch) {
  using Edge = JellyPopping::DirectionForDestroy;
  struct Case {
    const char* direction;
    float dx, dy;
    Edge edge;
  };
  const Case cases[] = {{"Top", 0, 1, Edge::Top},           {"Bottom", 0, -1, Edge::Bottom},
                        {"Left", -1, 0, Edge::Left},        {"Right", 1, 0, Edge::Right},
                        {"betTopRight", 1, 1, Edge::Top},   {"betTopLeft", -1, 1, Edge::Top},
                        {"betBottomLeft", -1, -1, Edge::Bottom}, {"betBottomRight", 1, -1, Edge::Bottom}};
  for (const Case& c : cases) {
    JellyPopping* jelly = LoneJelly(Kind::Crab);
    // Sway would add its own offset to the distance measured below.
    jelly->GetComponent<JellyBalloonMovement>()->SetEnabled(false);
    auto* forward = jelly->GetComponent<JellyForwardMovement>();
    forward->_movingDirection = c.direction;
    forward->_speed = 3;
    const Vec3 start = jelly->transform().position();
    tw.StepSeconds(0.5f);
    const Vec3 moved = jelly->transform().position() - start;
    // The tolerance of 0.06 equals 20 ms of travel at this speed, which leaves room for the frame
    // rounding of the half second.
    EXPECT_NEAR(moved.x, c.dx * 1.5f, 0.06f) << c.direction;
    EXPECT_NEAR(moved.y, c.dy * 1.5f, 0.06f) << c.direction;
    EXPECT_EQ(jelly->_directionForDestroy, c.edge) << c.direction;
    Destroy(&jelly->gameObject());
    tw.Step();
  }
}

}  // namespace
