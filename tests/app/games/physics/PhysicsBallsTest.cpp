/*
 * Drives a pit of falling balls: where its walls stand, when balls drop in, how a finger holds one
 * and which knocks and releases make a sound. BuildPit makes the walls, the ball parent and the
 * generator; tests of a single ball build a pit with a count of 0 and add a LooseBall of their
 * own, which the generator knows nothing of. Positions are given in world units and turned into
 * screen points through the fixture's camera, which sees 7.68 units up and down from the middle.
 * Sounds are noticed through the shared effects source, so it must be silent before each check.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/physics/BallGenerator.h"
#include "app/games/physics/BallHandler.h"
#include "app/games/physics/RigidBodyDragDropHandler.h"
#include "app/games/physics/ScreenColliderHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/games/physics/PhysicsToyFixture.h"

using namespace engine;
using physicstest::Clip;
using physicstest::Picture;
using physicstest::Tone;
using Side = ScreenColliderHandler::Side;

namespace {

// Lets a test hand the ball a contact of its choosing.
class ProbeBall : public BallHandler {
 public:
  using BallHandler::OnCollisionEnter2D;
};

// The walls, the generator and the ball parent stay null until BuildPit has run, so Balls may only
// be called after it.
class PhysicsBalls : public physicstest::PhysicsToyTest {
 protected:
  ScreenColliderHandler* walls = nullptr;
  BallGenerator* generator = nullptr;
  GameObject* ballParent = nullptr;
  Clip drop = Tone("drop", 0.3), pick = Tone("pick", 0.3), release = Tone("release", 0.3);

  // The pit with its walls and `count` balls of three looks.
  void BuildPit(int count) {
    Build([&](Transform* parent) {
      auto* root = GameObject::Create("PhysicsBalls", parent);
      walls = GameObject::Create("Walls", &root->transform())->AddComponent<ScreenColliderHandler>();
      ballParent = GameObject::Create("Balls", &root->transform());
      generator = root->AddComponent<BallGenerator>();
      // The fields are filled in before any frame runs, so they are in place when the generator
      // starts.
      generator->_ballCount = count;
      generator->_ballParent = &ballParent->transform();
      generator->_ballSprites = {Picture("red"), Picture("green"), Picture("blue")};
      generator->_notificationPanelBackground = Picture("panel");
      // The template calls back into the fixture for the ball's clips, so it must not be used
      // after the fixture is gone.
      generator->_ballPrefab = ObjectTemplate{"Ball", [this](Transform* p) { return Ball(p); }};
      return root;
    });
  }

  // The body, collider and audio source are added before the two handlers, so they are already on
  // the ball when the handlers arrive. The drop clip goes to the ball's handler, the pick and
  // release clips to its drag handler.
  GameObject* Ball(Transform* parent) {
    auto* ball = GameObject::Create("Ball", parent);
    ball->AddComponent<SpriteRenderer>();
    auto* body = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.6f);
    ball->AddComponent<AudioSource>();
    ball->AddComponent<ProbeBall>()->_ballDropAudioClip = drop;
    auto* drag = ball->AddComponent<RigidBodyDragDropHandler>();
    drag->rigidBody2D = body;
    drag->_onDragAudio = pick;
    drag->_onEndAudio = release;
    return ball;
  }

  GameObject* LooseBall(Vec3 at) {
    GameObject* ball = Build([this](Transform* p) { return Ball(p); });
    ball->transform().SetPosition(at);
    // The body gets the same position as the transform, so that physics does not start the ball
    // from somewhere else.
    ball->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y});
    return ball;
  }

  std::vector<GameObject*> Balls() const {
    std::vector<GameObject*> out;
    for (Transform* t : ballParent->transform().children()) out.push_back(&t->gameObject());
    return out;
  }
};

TEST_F(PhysicsBalls, WallsHugTheScreenWithTheirInnerFaces) {
  BuildPit(0);
  tw.Step();
  const float halfWidth = ScreenBoundsManager::GetScreenHalfWidth();
  struct Case {
    Side side;
    const char* name;
    float innerFace;  // the face towards the screen, on the wall's axis
  } cases[] = {{Side::Top, "Top Edge", 6.48f},
               {Side::Bottom, "Bottom Edge", -6.38f},
               {Side::Left, "Left Edge", -halfWidth},
               {Side::Right, "Right Edge", halfWidth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider2D* wall = walls->Wall(c.side);
    // Stops the test here when a wall is missing, as the pointer is followed below.
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->gameObject().name(), c.name);
    EXPECT_TRUE(wall->gameObject().CompareTag("Wall"));
    Vec3 at = wall->transform().position();
    bool horizontal = c.side == Side::Top || c.side == Side::Bottom;
    float centre = horizontal ? at.y : at.x;
    // A wall's inner face lies 2 units from its centre, towards the middle of the screen. The top
    // wall's centre is thus at 8.48 for a face at 6.48, and the left wall's is 2 units beyond the
    // screen's edge.
    float inward = (c.side == Side::Top || c.side == Side::Right) ? -2.0f : 2.0f;
    EXPECT_NEAR(centre + inward, c.innerFace, 1e-4f);
  }
  // That is 8 units more than the 15.36 the camera sees from top to bottom.
  EXPECT_NEAR(walls->Wall(Side::Left)->size().y, 23.36f, 1e-4f);
}

TEST_F(PhysicsBalls, ScreenPointsAreKeptInsideTheWalls) {
  BuildPit(0);
  tw.Step();
  const float halfWidth = ScreenBoundsManager::GetScreenHalfWidth();
  struct Case {
    // Each axis is limited on its own: (-20, 20) ends in the upper left corner, while (1.5, 6)
    // lies inside the walls and comes back unchanged.
    Vec3 world, kept;
  } cases[] = {{{0, 0, 0}, {0, 0, 0}},
               {{-20, 20, 0}, {-halfWidth, 6.48f, 0}},
               {{20, -20, 0}, {halfWidth, -6.38f, 0}},
               {{1.5f, 6.0f, 0}, {1.5f, 6.0f, 0}}};
  for (const Case& c : cases) {
    // The walls take screen coordinates and answer in world units, so the point is first projected
    // through the camera.
    Vec2 s = ScreenOf(c.world);
    Vec3 got = walls->GetInputPositionWithinScreenBounds({s.x, s.y, 0});
    EXPECT_NEAR(got.x, c.kept.x, 1e-3f) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(got.y, c.kept.y, 1e-3f) << c.world.x << "," << c.world.y;
    EXPECT_EQ(got.z, 0);
  }
}

TEST_F(PhysicsBalls, DropsOneBallASecondOverTheLeftHalfThenStops) {
  BuildPit(15);
  Reveal();
  tw.Step();  // the generator starts in this frame
  const double started = tw.time();
  EXPECT_EQ(frame.upperPanel->name, "panel");
  EXPECT_TRUE(Input::multiTouchEnabled());
  // The balls are created above the screen, where an enabled top wall would stand in their way.
  EXPECT_FALSE(walls->Wall(Side::Top)->enabled());
  const float widest = ScreenBoundsManager::GetScreenHalfWidth() - 1;
  const char* looks[] = {"red", "green", "blue"};
  std::vector<double> dropped;
  size_t seen = 0;
  // Runs well past the last drop, which is due 15 s after the start, so that a sixteenth ball
  // would be noticed.
  while (tw.time() < 20) {
    tw.Step();
    auto balls = Balls();
    // Looks at each ball once, in the frame in which it appears, because it is falling and its
    // starting height can be read only then.
    for (; seen < balls.size(); ++seen) {
      dropped.push_back(tw.time());
      Vec3 at = balls[seen]->transform().position();
      EXPECT_GE(at.x, -widest - 1e-4f);
      EXPECT_LE(at.x, 1e-4f);
      EXPECT_GT(at.y, 7.68f);  // created above the screen (falling already)
      // The looks are dealt in list order and wrap, so the fourth ball is red again.
      EXPECT_EQ(balls[seen]->GetComponent<SpriteRenderer>()->sprite()->name, looks[seen % 3]);
    }
  }
  ASSERT_EQ(dropped.size(), 15u);
  EXPECT_NEAR(dropped.front() - started, 1.0, 1.5 * kFrame);
  // With one ball a second and the first after a full second, the fifteenth falls at 15 s.
  EXPECT_NEAR(dropped.back() - started, 15.0, 1.5 * kFrame);
}

TEST_F(PhysicsBalls, AHeldBallHangsUnderTheFingerWithinTheScreen) {
  BuildPit(0);
  GameObject* ball = LooseBall({0, 0, 0});
  tw.Step();
  auto* drag = ball->GetComponent<RigidBodyDragDropHandler>();
  auto* body = ball->GetComponent<Rigidbody2D>();
  auto pointer = Pointer();
  // The touch is injected before the handler hears of the press, so a finger position exists from
  // the moment the ball is held.
  Input::InjectDown(0, ScreenOf({0, 0, 0}));
  drag->OnPointerDown(pointer);
  // A static body is not moved by gravity or contacts, which leaves the held ball to the finger
  // alone.
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Static);
  const float halfWidth = ScreenBoundsManager::GetScreenHalfWidth();
  struct Case {
    Vec3 finger, held;
  } cases[] = {{{1, 2, 0}, {1, 2, 0}},
               {{-30, 0, 0}, {-halfWidth, 0, 0}},
               {{0, 30, 0}, {0, 6.48f, 0}},
               {{2, -30, 0}, {2, -6.18f, 0}}};  // the floor line keeps it higher than the wall does
  for (const Case& c : cases) {
    Input::InjectMove(0, ScreenOf(c.finger));
    // Gives the moved finger a few frames to carry the ball along before its position is read.
    tw.Step(3);
    Vec3 at = ball->transform().position();
    EXPECT_NEAR(at.x, c.held.x, 1e-3f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(at.y, c.held.y, 1e-3f) << c.finger.x << "," << c.finger.y;
  }
  Input::InjectUp(0);
  drag->OnPointerUp(pointer);
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FALSE(drag->IsTouched());
}

TEST_F(PhysicsBalls, ABallIsNeverBelowTheFloorLine) {
  BuildPit(0);
  // Starts below the floor line and off the plane: the height must come up to at least -6.18 and
  // the depth go to 0, while x is left alone.
  GameObject* ball = LooseBall({1, -7.5f, 3});
  tw.Step();
  EXPECT_GE(ball->transform().position().y, -6.18f - 1e-4f);
  EXPECT_EQ(ball->transform().position().z, 0);
  EXPECT_EQ(ball->transform().position().x, 1);
}

TEST_F(PhysicsBalls, PickAlwaysSoundsReleaseOnlyWhenLetGoHigher) {
  BuildPit(0);
  GameObject* ball = LooseBall({0, 0, 0});
  tw.Step();
  auto* drag = ball->GetComponent<RigidBodyDragDropHandler>();
  auto pointer = Pointer();
  for (bool draggable : {true, false}) {
    Hush();
    drag->IsDraggable = draggable;
    // Without an end clip, the pick is the only thing here that can sound. It must do so even when
    // the ball may not be dragged.
    drag->_onEndAudio = nullptr;
    drag->OnPointerDown(pointer);
    EXPECT_TRUE(FacadeSounding()) << "draggable " << draggable;
    drag->OnPointerUp(pointer);
  }
  drag->IsDraggable = true;
  // Now the other way round: with no pick clip, any sound comes from the release.
  drag->_onDragAudio = nullptr;
  drag->_onEndAudio = release;
  struct Case {
    float lift;
    // The lift is measured from the height at which the ball was picked up. 0.2 is too little and
    // 0.3 is enough, while a ball let go lower down stays silent.
    bool sounds;
  } cases[] = {{0.2f, false}, {0.3f, true}, {-1.0f, false}};
  for (const Case& c : cases) {
    Hush();
    // Set by hand, because no press comes before this release to record where the ball was.
    drag->initialPos = {0, 0};
    ball->transform().SetPosition({0, c.lift, 0});
    drag->OnPointerUp(pointer);
    EXPECT_EQ(FacadeSounding(), c.sounds) << "lift " << c.lift;
  }
}

TEST_F(PhysicsBalls, OnlyAHardKnockOnASlopeSounds) {
  BuildPit(0);
  GameObject* ball = LooseBall({0, 0, 0});
  GameObject* slope = GameObject::Create("Slope");
  slope->SetTag("Slop");
  auto* slopeCollider = slope->AddComponent<BoxCollider2D>();
  GameObject* other = GameObject::Create("Wall");
  other->SetTag("Wall");
  auto* wallCollider = other->AddComponent<BoxCollider2D>();
  tw.Step();
  auto* probe = ball->GetComponent<ProbeBall>();
  auto* own = ball->GetComponent<CircleCollider2D>();
  // The speed must be above 10, as exactly 10 is still silent. The last case is fast enough but
  // hits something without the slope's tag.
  struct Case {
    Collider2D* hit;
    float speed;
    bool sounds;
  } cases[] = {{slopeCollider, 11, true},
               {slopeCollider, 10, false},
               {slopeCollider, 4, false},
               {wallCollider, 20, false}};
  for (const Case& c : cases) {
    // Sounds from the case before must have died away, or a silent case would seem to sound.
    Hush();
    Collision2D contact(*c.hit, *own, {0, c.speed}, {});
    probe->OnCollisionEnter2D(contact);
    EXPECT_EQ(FacadeSounding(), c.sounds) << c.hit->gameObject().name() << " at " << c.speed;
  }
}

}  // namespace
