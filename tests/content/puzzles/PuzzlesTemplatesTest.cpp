// The puzzle games' picture templates as the app loads them, on the baked assets: each dot
// picture closes its outline and has one outline piece per connection, inside the picture;
// each puzzle has four pieces that match its four slots by number, with their pictures.
#include <gtest/gtest.h>

#include "tests/kit/BakedContent.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "app/AppRunState.h"
#include "app/games/puzzles/JoinTheDotsManagerNew.h"
#include "app/games/puzzles/JoinTheDotsObject.h"
#include "app/games/puzzles/PieceParent.h"
#include "app/games/puzzles/PiecePuzzle_Manager.h"
#include "app/games/puzzles/PiecePuzzle_Piece.h"
#include "content/Boot.h"
#include "content/games/puzzles/PuzzlesArtList.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullDevice.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace art = content::games::puzzles;

namespace {

class PuzzleTemplates : public gametest::BakedContentTest {
 protected:
  // Loads a template by its address and builds it at the top of the world. An address that cannot
  // be loaded gives null, so callers assert on the result before using it.
  GameObject* Make(const std::string& address) {
    auto made = catalog.LoadNow<ObjectTemplate>(address);
    return made ? made->Instantiate(nullptr) : nullptr;
  }
};

TEST_F(PuzzleTemplates, EveryDotPictureClosesItsOutlineInsideThePicture) {
  // Half the picture's width in world units, at 125 pixels to the unit. A picture 1000 pixels wide
  // would reach 4 units from its centre.
  const float reach = art::kDotPicturePixels / 2.0f / 125.0f;
  // Dot pictures are numbered from 1 up to and including TOTAL, while the puzzles below count from
  // 0.
  for (int n = 1; n <= JoinTheDotsManagerNew::TOTAL; ++n) {
    SCOPED_TRACE("picture " + std::to_string(n));
    GameObject* picture = Make(JoinTheDotsManagerNew::Path + std::to_string(n) + ".prefab");
    ASSERT_NE(picture, nullptr);
    // The children are found by position: 0 holds the dots and 1 the outline pieces. Changing
    // their order in the template breaks the lookups below.
    ASSERT_EQ(picture->transform().childCount(), 3);
    auto* object = picture->GetComponent<JoinTheDotsObject>();
    ASSERT_TRUE(object && object->sprite);
    const auto& dots = picture->transform().GetChild(0)->children();
    // The last dot repeats the first to close the outline, so there is one dot more than there are
    // connections: 10 connections need 11 dots and 10 outline pieces.
    ASSERT_EQ(static_cast<int>(dots.size()), art::DotConnections(n) + 1);
    EXPECT_EQ(picture->transform().GetChild(1)->childCount(), static_cast<int>(dots.size()) - 1);
    EXPECT_LT((dots.front()->localPosition() - dots.back()->localPosition()).x, 1e-4f);
    for (Transform* dot : dots) {
      Vec3 p = dot->localPosition();
      EXPECT_LE(std::fabs(p.x), reach);
      EXPECT_LE(std::fabs(p.y), reach);
      EXPECT_TRUE(dot->gameObject().GetComponent<SpriteRenderer>()->sprite());
    }
    // No dot covers another (only the last closes on the first).
    const float dotWidth = art::kDotPixels / 125.0f;
    // Both bounds leave out the last dot, which lies on the first by design and would fail the
    // distance check. Each remaining pair is compared once.
    for (std::size_t i = 0; i + 1 < dots.size(); ++i)
      for (std::size_t j = i + 1; j + 1 < dots.size(); ++j) {
        Vec3 d = dots[i]->localPosition() - dots[j]->localPosition();
        // Centres at least one dot's width apart mean that two round dots can touch but not
        // overlap.
        EXPECT_GE(std::hypot(d.x, d.y), dotWidth) << "dots " << i + 1 << " and " << j + 1;
      }
    // Removed at once, so the pictures do not pile up in the world over the loop.
    DestroyImmediate(picture);
  }
}

TEST_F(PuzzleTemplates, EveryPuzzleHasFourPiecesMatchingFourSlots) {
  for (int i = 0; i < PiecePuzzle_Manager::totalPrefabs; ++i) {
    SCOPED_TRACE("puzzle " + std::to_string(i));
    GameObject* puzzle = Make(PiecePuzzle_Manager::PuzzleKey(i));
    ASSERT_NE(puzzle, nullptr);
    auto* parent = puzzle->GetComponent<PieceParent>();
    ASSERT_TRUE(parent && parent->correctParent && parent->dottedParent && parent->floatingParent);
    ASSERT_EQ(parent->floatingImagesGO.size(), 4u);
    // Sets drop repeats. With exactly four pieces, a number used twice would leave the set short
    // and fail the comparison below.
    std::set<std::string> slots, pieces;
    for (Transform* slot : parent->dottedParent->children())
      slots.insert(PiecePuzzle_Piece::NumberOf(slot->gameObject().name()));
    for (auto& piece : parent->floatingImagesGO) {
      pieces.insert(PiecePuzzle_Piece::NumberOf(piece->name()));
      // The picture sits on the piece's first child, so there must be one before GetChild(0) is
      // asked for it.
      ASSERT_GT(piece->transform().childCount(), 0);
      EXPECT_TRUE(piece->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>()->sprite());
    }
    EXPECT_EQ(slots, (std::set<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(pieces, slots);
    // Slots and loose pieces hang under different parents; equal scales keep a piece the same size
    // as the slot it is dropped on.
    EXPECT_EQ(parent->dottedParent->localScale(), parent->floatingParent->localScale());
    DestroyImmediate(puzzle);
  }
}

}  // namespace
