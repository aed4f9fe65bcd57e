/*
 * Fills whole parts with plain colours and reads their layers back, so the pixels tell which
 * stroke is on top after an undo or redo. Painting goes through the fixture's brush and input,
 * while the history controller is driven directly. Parts start out transparent, which is what
 * undoing a first stroke must bring back.
 */
#include "PaintingFixture.h"

namespace paintingtest {

using engine::gpu::Pixel;

class History : public PaintingTest {
 protected:
  void FillWith(Paintable* part, engine::Color c) {
    brush->SetBrushColor(c);
    brush->SetBrushType(BrushType::Fill);
    Press(part);
  }
};

TEST_F(History, UndoGoesBackStrokeByStrokeAcrossPaintables) {
  // At 32 pixels a unit a part is two units wide, so a spans -2.5 to -0.5 and b 0.5 to 2.5: a
  // press on one cannot touch the other.
  Paintable* a = Part("A", {-1.5f, 0, 0});
  Paintable* b = Part("B", {1.5f, 0, 0});
  FillWith(a, {1, 0, 0, 1});
  FillWith(b, {0, 0, 1, 1});

  history->Undo();
  EXPECT_TRUE(Uniform(b, {0, 0, 0, 0}));
  EXPECT_TRUE(Uniform(a, {255, 0, 0, 255}));
  history->Undo();
  EXPECT_TRUE(Uniform(a, {0, 0, 0, 0}));
  history->Undo();  // nothing left: harmless
  history->Redo();
  EXPECT_TRUE(Uniform(a, {255, 0, 0, 255}));
  EXPECT_TRUE(Uniform(b, {0, 0, 0, 0}));
}

TEST_F(History, ANewStrokeAfterAnUndoForgetsTheRedo) {
  Paintable* a = Part("A", {});
  FillWith(a, {1, 0, 0, 1});
  FillWith(a, {0, 1, 0, 1});
  history->Undo();
  ASSERT_EQ(history->redoStack().size(), 1u);
  FillWith(a, {0, 0, 1, 1});
  EXPECT_TRUE(history->redoStack().empty());
  history->Redo();
  EXPECT_TRUE(Uniform(a, {0, 0, 255, 255}));
}

TEST_F(History, OnlyTheMostRecentStrokesAreKeptAndTheyUndoAndRedoInOrder) {
  Paintable* a = Part("A", {});
  const int strokes = HistoryController::kMaxSnapshots + 5;
  // The stroke's number doubles as its red byte, so kMaxSnapshots + 5 has to stay within 255.
  for (int i = 1; i <= strokes; ++i) FillWith(a, engine::Color::FromBytes(i, 0, 0));
  EXPECT_EQ(static_cast<int>(history->undoStack().size()), HistoryController::kMaxSnapshots);

  for (int i = strokes - 1; i >= strokes - HistoryController::kMaxSnapshots; --i) {
    history->Undo();
    ASSERT_EQ(PixelOf(a, 3, 3), (Pixel{static_cast<std::uint8_t>(i), 0, 0, 255})) << i;
  }
  history->Undo();  // the bound reached: the oldest strokes stay
  EXPECT_EQ(PixelOf(a, 3, 3).r, strokes - HistoryController::kMaxSnapshots);
  for (int i = 0; i < HistoryController::kMaxSnapshots; ++i) history->Redo();
  EXPECT_EQ(PixelOf(a, 3, 3).r, strokes);
  EXPECT_LE(history->undoStack().size() + history->redoStack().size(),
            static_cast<std::size_t>(HistoryController::kMaxSnapshots));
}

TEST_F(History, AStrokeOnAPaintableThatIsGoneIsSkipped) {
  Paintable* a = Part("A", {-1.5f, 0, 0});
  Paintable* b = Part("B", {1.5f, 0, 0});
  FillWith(a, {1, 0, 0, 1});
  FillWith(b, {0, 0, 1, 1});
  // The destroyed part holds the newest stroke, so a single Undo has to pass over it and reach
  // a's.
  engine::DestroyImmediate(&b->gameObject());
  history->Undo();
  EXPECT_TRUE(Uniform(a, {0, 0, 0, 0}));
}

}  // namespace paintingtest
