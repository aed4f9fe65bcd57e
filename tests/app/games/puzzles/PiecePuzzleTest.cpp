/*
 * Plays the piece puzzle by calling the drag handlers on its pieces and checks placing, wrong
 * drops, the answer count and the move to the next puzzle. Open registers the puzzle templates,
 * builds the manager and waits for the first puzzle unless that one was left out. Drop then
 * carries one piece to a world position, and Solve does so for all four. The count of right
 * answers is static, shared by every piece, so each newly loaded puzzle has to start it from zero.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/games/common/DragDropHandler.h"
#include "app/games/puzzles/PieceParent.h"
#include "app/games/puzzles/PiecePuzzle_Manager.h"
#include "app/games/puzzles/PiecePuzzle_Piece.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/games/puzzles/PuzzlesGameFixture.h"

using namespace engine;

namespace {

using Manager = puzzlestest::FromCatalog<PiecePuzzle_Manager>;

constexpr Vec2 kSlots[4] = {{-1.5f, 1.5f}, {1.5f, 1.5f}, {-1.5f, -1.5f}, {1.5f, -1.5f}};
constexpr Vec2 kTray[4] = {{-2, -5}, {2, -5}, {-2, -7}, {2, -7}};

// A puzzle as the game's templates lay one out: finished picture, four slots, four pieces.
GameObject* BuildPuzzle(Transform* parent, int index) {
  // The helpers and tests find parts by position: child 0 is the finished picture, child 1 the
  // slots and child 2 the pieces.
  GameObject* root = GameObject::Create("PiecePuzzle_" + std::to_string(index), parent);
  auto* puzzle = root->AddComponent<PieceParent>();
  GameObject* finished = GameObject::Create("Finished", &root->transform());
  // Starts hidden, so the test that solves the puzzle can tell that finishing it turned the
  // picture on.
  finished->AddComponent<SpriteRenderer>()->SetEnabled(false);
  GameObject* dotted = GameObject::Create("Outline", &root->transform());
  GameObject* floating = GameObject::Create("Pieces", &root->transform());
  for (int i = 0; i < 4; ++i) {
    GameObject* slot = GameObject::Create("Slot_" + std::to_string(i), &dotted->transform());
    slot->transform().SetLocalPosition({kSlots[i].x, kSlots[i].y, 0});
    auto* trigger = slot->AddComponent<BoxCollider2D>();
    trigger->SetSize({1, 1});
    trigger->SetIsTrigger(true);
    GameObject* piece = GameObject::Create("Piece_" + std::to_string(i), &floating->transform());
    piece->transform().SetLocalPosition({kTray[i].x, kTray[i].y, 0});
    piece->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* box = piece->AddComponent<BoxCollider2D>();
    box->SetSize({1.3f, 1.3f});
    box->SetIsTrigger(true);
    piece->AddComponent<DragDropHandler>();
    piece->AddComponent<PiecePuzzle_Piece>();
    GameObject::Create("Picture", &piece->transform())->AddComponent<SpriteRenderer>();
    puzzle->floatingImagesGO.push_back(piece);
  }
  puzzle->correctParent = &finished->transform();
  puzzle->dottedParent = &dotted->transform();
  puzzle->floatingParent = &floating->transform();
  return root;
}

class PiecePuzzle : public puzzlestest::PuzzlesGameTest {
 protected:
  Manager* game = nullptr;
  GameObject* selection = nullptr;

  int missingPuzzle = -1;  // a puzzle left out of the catalogue

  void Open(int first = 0) {
    for (int i = 0; i < PiecePuzzle_Manager::totalPrefabs; ++i)
      if (i != missingPuzzle)
        AssetCatalog::Current().RegisterTemplate(PiecePuzzle_Manager::PuzzleKey(i), {"GamePrefabs"},
                                                 [i](Transform* p) { return BuildPuzzle(p, i); });
    Build([&](Transform* parent) {
      GameObject* root = GameObject::Create("Puzzle", parent);
      game = root->AddComponent<Manager>();
      game->selectedPrefabIndex = first;
      game->wrongSounds = {gametest::Tone("wrong", 0.3)};
      game->victorySound = {gametest::Tone("victory", 0.5)};
      selection = GameObject::Create("SelectionScreen", &root->transform());
      game->selectionScreen = selection;
      game->backButton = GameObject::Create("BackToThumbnails", &root->transform());
      return root;
    });
    // A puzzle left out of the catalogue never becomes current, so waiting for it would only fail
    // the test.
    if (first != missingPuzzle) {
      ASSERT_TRUE(Loaded());
    }
  }
  bool Loaded() {
    // If the puzzle never appears, the right side is skipped and the result is false. Otherwise
    // two more frames run and the comma expression yields true.
    return StepUntil([&] { return game->currentGame() != nullptr; }, 1) && (tw.Step(2), true);
  }
  PiecePuzzle_Piece* Piece(int i) {
    // Looks the piece up in the current puzzle each time, so a pointer obtained earlier must not
    // be reused after another puzzle loads. The index follows creation order, not the shuffled
    // tray place.
    return game->currentGame()
        ->transform()
        .GetChild(2)
        ->GetChild(i)
        ->gameObject()
        .GetComponent<PiecePuzzle_Piece>();
  }
  // Lifts piece i, carries it to `world` and lets go once the physics has seen it there.
  void Drop(int i, Vec3 world) {
    PiecePuzzle_Piece* piece = Piece(i);
    piece->OnDragStart({});
    piece->OnDragUpdate({Screen(world).x, Screen(world).y, 0});
    tw.Step(4);
    piece->OnDragEnd({});
  }
  Vec3 SlotWorld(int i) { return game->currentGame()->transform().GetChild(1)->GetChild(i)->position(); }
  void Solve() {
    // Returns straight after the fourth drop, with the celebration and the next puzzle still to
    // come.
    for (int i = 0; i < 4; ++i) Drop(i, SlotWorld(i));
  }
  std::string PuzzleName() { return game->currentGame() ? game->currentGame()->name() : ""; }
};

TEST_F(PiecePuzzle, TrayPlacesAreAPermutationEveryTimeAPuzzleOpens) {
  Open();
  std::vector<std::vector<Vec3>> orders;
  for (int round = 0; round < 6; ++round) {
    game->LoadPrefab(round);
    ASSERT_TRUE(Loaded());
    auto places = game->currentGame()->GetComponent<PieceParent>()->trayPlaces();
    ASSERT_EQ(places.size(), 4u);
    for (const Vec2& tray : kTray)
      EXPECT_EQ(std::count(places.begin(), places.end(), Vec3{tray.x, tray.y, 0}), 1)
          << "each place used once";
    orders.push_back(places);
  }
  // The count is 6 only if every opening repeats the first order. If all 24 orders were equally
  // likely, that would happen about once in eight million runs.
  EXPECT_NE(std::count(orders.begin(), orders.end(), orders.front()), 6)
      << "the order changes between openings";
}

TEST_F(PiecePuzzle, AWrongDropShakesFliesBackAndLocksThePieceFor1_3Seconds) {
  Open();
  PiecePuzzle_Piece* piece = Piece(0);
  Vec3 start = piece->_startPos;
  Drop(0, SlotWorld(3));  // another piece's slot counts as wrong
  EXPECT_FALSE(piece->canDrag);
  // Checks both sides of the 1.3 second lock: at 1.2 seconds a new drag is refused, and at 1.35
  // the piece is back at its start and can be dragged.
  tw.StepSeconds(1.2f);
  piece->OnDragStart({});
  EXPECT_FALSE(piece->isHolded) << "still returning";
  tw.StepSeconds(0.15f);
  EXPECT_TRUE(piece->canDrag);
  EXPECT_NEAR((piece->transform().position() - start).x, 0, 1e-3);
  EXPECT_FLOAT_EQ(piece->transform().localScale().x, 1);
  EXPECT_EQ(PiecePuzzle_Piece::_correctAnswers, 0);
}

TEST_F(PiecePuzzle, ARightDropPlacesThePieceAndTheFourthFinishesThePuzzle) {
  Open(14);
  // The index names the puzzle to open next, so it has already wrapped while puzzle 14 is on
  // screen.
  EXPECT_EQ(game->selectedPrefabIndex, 0) << "after puzzle 14 comes puzzle 0";
  Drop(2, SlotWorld(2));
  PiecePuzzle_Piece* piece = Piece(2);
  EXPECT_FALSE(piece->canDrag);
  EXPECT_EQ(frame.stars.size(), 1u);
  // Enough time for the placed piece to settle on its slot's coordinates at twice its tray scale.
  tw.StepSeconds(0.7f);
  EXPECT_NEAR(piece->transform().localPosition().x, kSlots[2].x, 1e-3);
  EXPECT_FLOAT_EQ(piece->transform().localScale().x, 2);
  for (int i : {0, 1, 3}) Drop(i, SlotWorld(i));
  EXPECT_EQ(PiecePuzzle_Piece::_correctAnswers, 4);
  tw.StepSeconds(1.1f);
  EXPECT_EQ(frame.victories, 1);
  EXPECT_TRUE(
      game->currentGame()->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>()->enabled());
  // Together with the 1.1 seconds above this is 2.7 seconds after the last drop, and the solved
  // puzzle must still be showing.
  tw.StepSeconds(1.6f);
  EXPECT_EQ(PuzzleName(), "PiecePuzzle_14");
  ASSERT_TRUE(StepUntil([&] { return PuzzleName() == "PiecePuzzle_0"; }, 1));
}

TEST_F(PiecePuzzle, BackInTheLastMomentsCancelsTheNextPuzzle) {
  Open();
  Solve();
  // Waits until the change to the next puzzle is scheduled, so that leaving now has something to
  // cancel. The three seconds that follow would give an uncancelled change time to show up.
  ASSERT_TRUE(StepUntil([&] { return game->nextPuzzlePending(); }, 2));
  game->GoToSelectionScreen();
  tw.StepSeconds(3);
  EXPECT_EQ(game->currentGame(), nullptr);
  EXPECT_TRUE(selection->activeSelf());
}

TEST_F(PiecePuzzle, PickingAPuzzleStartsItsCountFromZeroAndKeepsTheSequence) {
  Open();
  Drop(0, SlotWorld(0));
  Drop(1, SlotWorld(1));
  EXPECT_EQ(PiecePuzzle_Piece::_correctAnswers, 2);
  game->GoToSelectionScreen();
  game->LoadPrefab(7);
  ASSERT_TRUE(Loaded());
  // The two right answers from the abandoned puzzle must not carry over, or the new one would
  // finish after two pieces.
  EXPECT_EQ(PiecePuzzle_Piece::_correctAnswers, 0);
  EXPECT_EQ(game->selectedPrefabIndex, 1) << "a thumbnail does not change what comes next";
  EXPECT_FALSE(selection->activeSelf());
}

TEST_F(PiecePuzzle, APuzzleThatWillNotLoadShowsTheThumbnails) {
  missingPuzzle = 0;
  Open(0);
  tw.Step(3);
  EXPECT_TRUE(tw.log().Contains("Puzzle /PiecePuzzle_0.prefab failed to load"));
  EXPECT_TRUE(selection->activeSelf());
  // The failed load must leave the manager able to open another puzzle from the thumbnails.
  game->LoadPrefab(3);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(PuzzleName(), "PiecePuzzle_3");
}

}  // namespace
