/*
 * Plays the dot-joining games with injected touches on rows of four dots and checks the connection
 * count, the picture sequence and when the arrows answer. Open registers picture templates in the
 * test catalogue and builds the game, FlownIn waits until the dots can be used, and StrokeThrough
 * drags a finger across them. Fields such as spacing and missingPicture shape the catalogue, so
 * they must be set before Open. The same fixture serves two managers, which differ in when they
 * advance the picture number.
 */
#include <string>
#include <vector>

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/puzzles/JoinTheDotsManager.h"
#include "app/games/puzzles/JoinTheDotsManagerNew.h"
#include "app/games/puzzles/JoinTheDotsObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/games/puzzles/PuzzlesGameFixture.h"

using namespace engine;

namespace {

using Dots = puzzlestest::FromCatalog<JoinTheDotsManagerNew>;

// Four dots in a row, three outline pieces and a hint: picture `n` of the cycle.
GameObject* BuildRow(Transform* parent, int n, float spacing) {
  // The order of the children matters: the tests reach the dots as child 0 and the hint as child 2
  // of the picture.
  GameObject* root = GameObject::Create("Picture_" + std::to_string(n), parent);
  root->AddComponent<SpriteRenderer>();
  GameObject* dots = GameObject::Create("Dots", &root->transform());
  GameObject* outline = GameObject::Create("Outline", &root->transform());
  GameObject::Create("Hint", &root->transform());
  for (int i = 0; i < 4; ++i) {
    GameObject* dot = GameObject::Create("Dot_" + std::to_string(i + 1), &dots->transform());
    // Centres the row on the picture: a spacing of 2 puts the dots at -3, -1, 1 and 3, and a
    // spacing of 4 puts the last one at 6.
    dot->transform().SetLocalPosition({(i - 1.5f) * spacing, 0, 0});
    dot->AddComponent<SpriteRenderer>()->SetSprite(gametest::Picture("dot"));
    dot->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    // Four dots need three connections, so there is one outline piece for each connection.
    if (i < 3) GameObject::Create("Piece", &outline->transform())->AddComponent<SpriteRenderer>();
  }
  auto* object = root->AddComponent<JoinTheDotsObject>();
  object->sprite = gametest::Picture("finished");
  object->patternObj = &dots->transform();
  return root;
}

template <typename Game>
class DotsGameTest : public puzzlestest::PuzzlesGameTest {
 protected:
  Game* game = nullptr;
  float spacing = 2;
  std::vector<gametest::Clip> cheers = {gametest::Tone("cheer0", 0.2), gametest::Tone("cheer1", 0.2)};

  int missingPicture = 0;  // a picture number left out of the catalogue

  // The template builders copy the number and the spacing, because they run after the loop
  // variable is gone. Changing spacing once Open has registered them has no effect on those
  // pictures.
  void Open(int firstPicture = 1) {
    for (int n = 1; n <= JoinTheDotsManagerNew::TOTAL; ++n)
      if (n != missingPicture)
        AssetCatalog::Current().RegisterTemplate(
            JoinTheDotsManagerNew::Path + std::to_string(n) + ".prefab", {"GamePrefabs"},
            [n, s = spacing](Transform* p) { return BuildRow(p, n, s); });
    Build([&](Transform* parent) {
      GameObject* root = GameObject::Create("JoinTheDots", parent);
      game = root->AddComponent<Game>();
      game->gameCounter = firstPicture;
      game->_correctAnsSounds = cheers;
      game->victorySounds = {gametest::Tone("victory", 0.5)};
      game->touchPrefab.build = [](Transform* p) {
        GameObject* marker = GameObject::Create("Finger", p);
        // Without gravity the finger marker stays where the touch puts it, and as a trigger it
        // reports overlaps without pushing anything.
        marker->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        auto* collider = marker->AddComponent<CircleCollider2D>();
        collider->SetRadius(0.3f);
        collider->SetIsTrigger(true);
        return marker;
      };
      game->lineRendererPrefab.build = [](Transform* p) {
        GameObject* band = GameObject::Create("Band", p);
        band->AddComponent<LineRenderer>();
        return band;
      };
      return root;
    });
  }
  bool FlownIn() {
    return StepUntil([&] { return game->isClickable; }, 5);
  }
  // Worked out from the dot's current place, so it is only a lasting target once the fly-in has
  // ended.
  Vec2 DotOnScreen(int i) { return Screen(game->dots()[i]->transform().position()); }
  // A finger that rests a few frames on each dot in turn, without lifting.
  void StrokeThrough(int from, int to) {
    // The frames between moves give the physics time to notice each overlap before the finger goes
    // on. The finger is still down afterwards, so a caller that needs a release must inject it.
    Input::InjectDown(0, DotOnScreen(from));
    tw.Step(4);
    for (int i = from + 1; i <= to; ++i) {
      Input::InjectMove(0, DotOnScreen(i));
      tw.Step(6);
    }
  }
  static float Alpha(GameObject* go) { return go->GetComponent<SpriteRenderer>()->color().a; }
  static bool ColliderOn(GameObject* go) { return go->GetComponent<Collider2D>()->enabled(); }
};

using JoinTheDots = DotsGameTest<Dots>;
using FirstJoinTheDots = DotsGameTest<puzzlestest::FromCatalog<JoinTheDotsManager>>;

TEST(JoinTheDotsRules, PictureNumbersWrapAndWidePicturesShrink) {
  // Going past the end lands on picture 1 whatever the overshoot: 20 + 3 gives 1, not 2. Going
  // back from 1 lands on 21.
  struct Step {
    int current, n, next;
  } steps[] = {{21, 1, 1}, {1, -1, 21}, {20, 3, 1}, {5, 1, 6}, {2, -1, 1}};
  for (const Step& s : steps)
    EXPECT_EQ(JoinTheDotsManagerNew::Wrap(s.current, s.n), s.next) << s.current << " + " << s.n;
  EXPECT_FLOAT_EQ(JoinTheDotsManagerNew::FitScale(3.0f, 4.32f), 0.8f);
  // The picture reaches 1 unit past a half width of 4.32, which is 1/8.64 of the full width, so
  // the base scale of 0.8 drops by that share to about 0.707.
  EXPECT_FLOAT_EQ(JoinTheDotsManagerNew::FitScale(5.32f, 4.32f), 0.8f * (1 - 1.0f / 8.64f));
}

TEST_F(JoinTheDots, FlyInGatesTheArrowsAndThenOnlyTheFirstTwoDotsAnswer) {
  Open();
  tw.Step(3);
  ASSERT_EQ(game->dots().size(), 4u);
  game->ChangeTheObject(1);
  EXPECT_EQ(game->gameCounter, 1) << "arrows must wait for the first fly-in";
  ASSERT_TRUE(FlownIn());
  EXPECT_EQ(game->count, 3);
  const auto& dots = game->dots();
  EXPECT_EQ(dots[0]->GetComponent<SpriteRenderer>()->color(), (Color{0, 1, 0, 1}));
  // Colour and response are separate: the last dot is green like the first, yet its collider is
  // still off.
  EXPECT_EQ(dots[3]->GetComponent<SpriteRenderer>()->color(), (Color{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(Alpha(dots[2].Get()), 0.5f);
  EXPECT_TRUE(ColliderOn(dots[0].Get()) && ColliderOn(dots[1].Get()));
  EXPECT_FALSE(ColliderOn(dots[2].Get()) || ColliderOn(dots[3].Get()));
  EXPECT_TRUE(game->patternObj()->transform().GetChild(2)->gameObject().activeSelf()) << "hint shown";

  game->ChangeTheObject(1);
  EXPECT_EQ(game->gameCounter, 2);
  tw.Step(3);
  game->ChangeTheObject(1);
  EXPECT_EQ(game->gameCounter, 2) << "arrows wait for the fly-in of a picture they chose";
}

TEST_F(JoinTheDots, DraggingIntoADimmedDotDoesNothing) {
  Open();
  ASSERT_TRUE(FlownIn());
  Input::InjectDown(0, DotOnScreen(0));
  tw.Step(4);
  // The injected move jumps from dot 0 to dot 2 without passing over dot 1. Dot 2's collider is
  // off, so there is nothing to connect with, and lifting the finger must leave the count at zero
  // too.
  Input::InjectMove(0, DotOnScreen(2));
  tw.Step(6);
  EXPECT_EQ(game->counter, 0);
  Input::InjectUp(0);
  tw.Step(2);
  EXPECT_EQ(game->counter, 0);
  EXPECT_EQ(game->currentTouchObj(), nullptr);
}

TEST_F(JoinTheDots, OneStrokeJoinsThePictureAndTheNextOneFollowsAfterTheCelebration) {
  Open(21);
  ASSERT_TRUE(FlownIn());
  StrokeThrough(0, 3);
  EXPECT_EQ(game->counter, 3);
  auto* picture = game->patternObj()->GetComponent<JoinTheDotsObject>();
  EXPECT_TRUE(picture->isPlayAnimation);
  EXPECT_FALSE(game->patternObj()->transform().GetChild(0)->gameObject().activeSelf()) << "dots hidden";
  // The number advances as soon as the picture is finished, while the finished picture is still on
  // screen.
  EXPECT_EQ(game->gameCounter, 1) << "after picture 21 comes picture 1";
  EXPECT_EQ(frame.victories, 1);
  // The index runs 0, 1, 0, 1 over the three connections.
  EXPECT_EQ(game->counterForSound, 1) << "three connections on two cheers: the cycle goes round";
  Input::InjectUp(0);
  // Kept for identity checks, since the number already belongs to the next picture. The finished
  // one must still be there after 1.4 seconds in all.
  GameObject* finished = game->patternObj();
  tw.StepSeconds(0.3f);
  for (auto& piece : game->ansLineRenderers()) EXPECT_FLOAT_EQ(Alpha(piece.Get()), 1) << "outline shown";
  tw.StepSeconds(1.1f);
  EXPECT_EQ(game->patternObj(), finished) << "still celebrating";
  ASSERT_TRUE(StepUntil([&] { return game->patternObj() && game->patternObj() != finished; }, 1));
  EXPECT_EQ(game->patternObj()->name(), "Picture_1");
  EXPECT_EQ(game->counterForSound, 0) << "the cheers start again with each picture";
  EXPECT_FALSE(game->dots().empty());
  // Unlike the first fly-in or one started by an arrow, this one does not hold the arrows back.
  game->ChangeTheObject(1);
  EXPECT_EQ(game->gameCounter, 2) << "during the fly-in after a finished picture the arrows answer";
}

TEST_F(JoinTheDots, AFingerDownDuringTheFlyInIsLiftedSafely) {
  Open();
  tw.Step(3);
  // The middle of the 540 by 960 screen, pressed while the dots are still moving. No finger marker
  // is made, so the later release has to cope with there being none.
  Input::InjectDown(0, {270, 480});
  tw.Step(2);
  EXPECT_EQ(game->currentTouchObj(), nullptr);
  ASSERT_TRUE(FlownIn());
  Input::InjectUp(0);
  tw.Step(2);
  EXPECT_EQ(game->counter, 0);
  EXPECT_FALSE(tw.log().Contains("Show line is getting called "));
}

TEST_F(JoinTheDots, ReleasingOnTheNextDotConnectsBeforeAnyPhysicsStepCould) {
  Open();
  ASSERT_TRUE(FlownIn());
  Input::InjectDown(0, DotOnScreen(0));
  // A band exists once the first dot has accepted the finger; moving on earlier could leave no
  // stroke to finish.
  ASSERT_TRUE(StepUntil([&] { return game->currentLineRenderer() != nullptr; }, 1));
  Input::InjectMove(0, DotOnScreen(1));
  auto* next = game->dots()[1]->template GetComponent<Collider2D>();
  // Frames until the physics has seen the finger on the next dot (the step that saw it
  // came after that frame's own check), then a frame too short for another physics step:
  // only the release can make the connection.
  ASSERT_TRUE(StepUntil(
      [&] { return game->currentTouchObj()->template GetComponent<Collider2D>()->IsTouching(*next); }, 1));
  EXPECT_EQ(game->counter, 0);
  Input::InjectUp(0);
  tw.Step(1, 0.001f);
  EXPECT_EQ(game->counter, 1);
  EXPECT_TRUE(tw.log().Contains("Show line method is getting called "));
  EXPECT_EQ(game->currentLineRenderer(), nullptr);
}

TEST_F(JoinTheDots, APictureThatWillNotLoadLeavesTheArrowsWorking) {
  missingPicture = 1;
  Open();
  tw.Step(3);
  EXPECT_TRUE(tw.log().Contains("Join the dots picture JoinTheDotsPrefabs/1.prefab failed to load"));
  // No fly-in will ever run for the absent picture, so the failure itself has to open the arrows.
  EXPECT_TRUE(game->isClickable);
  game->ChangeTheObject(1);
  ASSERT_TRUE(FlownIn());
  EXPECT_EQ(game->patternObj()->name(), "Picture_2");
}

TEST_F(JoinTheDots, APictureReachingPastTheRightEdgeIsShrunkInProportion) {
  spacing = 4;  // the rightmost dot at x = 6, beyond the half width of a 9:16 screen
  Open();
  tw.Step(3);
  float halfWidth = ScreenBoundsManager::GetScreenHalfWidth();
  ASSERT_LT(halfWidth, 6);
  float scale = game->patternObj()->transform().localScale().x;
  // With the camera's half height of 7.68 at 9:16 the half width is 4.32. The dot then overshoots
  // by 1.68, or 0.194 of the full width, and the scale becomes about 0.644.
  EXPECT_FLOAT_EQ(scale, 0.8f * (1 - (6 - halfWidth) / (2 * halfWidth)));
}

TEST_F(FirstJoinTheDots, CyclesFivePicturesMovingOnAsEachIsPlaced) {
  game = nullptr;
  Open(5);
  game->_upperPanelColor = Color{0.2f, 0.6f, 1, 1};
  tw.Step(3);
  // This manager advances when a picture is placed, not when it is finished, so completing the
  // stroke below must leave the number at 1.
  EXPECT_EQ(game->gameCounter, 1) << "picture 5 placed: picture 1 is next";
  EXPECT_EQ(frame.upperPanelColour, (Color{0.2f, 0.6f, 1, 1}));
  // The default spacing puts the last dot at 3, inside the screen edge, so the base scale is kept.
  EXPECT_TRUE(tw.log().Contains("New Full Scale == Desired Scale : 0.8"));
  EXPECT_FALSE(tw.log().Contains("Release the memory "));
  ASSERT_TRUE(FlownIn());
  StrokeThrough(0, 3);
  EXPECT_EQ(game->counter, 3);
  EXPECT_EQ(game->gameCounter, 1) << "finishing does not move on a second time";
  EXPECT_FALSE(tw.log().Contains("Show line is getting called "));
}

}  // namespace
