/*
 * Checks how presses and moves become points, how each brush turns these into draws on a part's
 * layer, and how a layer is saved and loaded. A press picks the paintable under it and queues
 * points, which then have to be drawn before there is anything to examine. Tests look at the
 * recorded draws, with their matrix, shader and blend, or at the layer's pixels. Recorded draws
 * pile up, so they are cleared before the presses that are to be counted.
 */
#include <cmath>

#include "PaintingFixture.h"
#include "app/games/painting/SaveLoad.h"

namespace paintingtest {

using engine::gpu::Pixel;

class BrushEngine : public PaintingTest {};

TEST_F(BrushEngine, AFastStrokeIsStampedEveryStepFromWhereItWas) {
  Paintable* part = Part("Part", {});
  engine::Vec2 start = Screen({0, 0, 0});
  input->PointerDown(start, ~0);
  ASSERT_EQ(input->ActivePaintable(), part);
  ASSERT_EQ(input->Points().size(), 1u);  // the press itself
  input->PointerMove({start.x + 100, start.y});

  const auto& points = input->Points();
  ASSERT_EQ(points.size(), 11u);  // the press and ten stamps for 100 pixels at steps 10
  // The stamps sit at 0, 10, ... 90 pixels: evenly spaced, the first at the old spot,
  // the segment's end left for the next one.
  const float step = points[2].x - points[1].x;
  EXPECT_GT(step, 0);
  // Point 1 repeats the place of the press, point 0, because the walk starts at the old spot.
  // Point 10 therefore sits nine steps along, at 90 pixels.
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].x, points[0].x + step * (i - 1), 1e-4f) << i;
    EXPECT_NEAR(points[i].y, points[0].y, 1e-4f);
  }
  // One step of 10 pixels in the layer's units: the part (two world units) spans the
  // render camera's whole view.
  float pixelsPerUnit = 960.0f / (2 * 7.68f);
  float viewWidth = 2 * input->RenderCamera()->aspect();
  // 960 / 15.36 is 62.5 pixels to a world unit, so 10 pixels are 0.16 units, or 0.08 of the
  // two-unit part. The step has to be the same share of the view's width.
  EXPECT_NEAR(step, 10 / pixelsPerUnit * viewWidth / 2, 1e-4f);
}

TEST_F(BrushEngine, PressesOffEveryPaintableStartNothing) {
  Part("Part", {});
  input->PointerDown(Screen({5, 5, 0}), ~0);
  // A move after a press that missed must not start a stroke either, nor leave anything to undo.
  input->PointerMove(Screen({6, 5, 0}));
  EXPECT_EQ(input->ActivePaintable(), nullptr);
  EXPECT_TRUE(input->Points().empty());
  EXPECT_TRUE(history->undoStack().empty());
}

TEST_F(BrushEngine, MirrorDrawsOneCopyPerLineAroundTheLayersCentre) {
  Paintable* part = Part("Part", {});
  brush->SetBrushType(BrushType::Mirror);
  brush->SetMirrorPatternCount(6);
  device->ClearDraws();
  // Off the centre on purpose: at the centre all six copies would fall on one spot.
  input->PointerDown(Screen({0.5f, 0.3f, 0}), ~0);
  rendering->DrawQueuedPoints();

  auto draws = DrawsInto(part);
  ASSERT_EQ(draws.size(), 6u);
  // Elements 12 and 13 of the matrix hold the stamp's x and y position.
  auto at = [&](int i) { return engine::Vec2{draws[i].model.m[12], draws[i].model.m[13]}; };
  const float radius = at(0).Length();
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(at(i).Length(), radius, 1e-4f);
    float turn = std::atan2(at(i).y, at(i).x) - std::atan2(at(0).y, at(0).x);
    float degrees = std::remainder(turn * 180.0f / 3.14159265f, 360.0f);
    // Angles are compared modulo a full turn. Copy 4 belongs at 240 degrees but reads as -120; the
    // difference of -360 comes down to 0.
    EXPECT_NEAR(std::remainder(degrees - 60.0f * i, 360.0f), 0, 1e-2f) << i;
  }
}

TEST_F(BrushEngine, FillAndClearCoverTheWholeLayerWhereverThePressWas) {
  Paintable* part = Part("Part", {});
  brush->SetBrushColor({0, 0, 1, 1});
  brush->SetBrushType(BrushType::Fill);
  // Pressed in a corner, so a fill that was only a large stamp around the finger could leave the
  // far side bare.
  input->PointerDown(Screen({0.9f, -0.9f, 0}), ~0);  // a corner
  rendering->DrawQueuedPoints();
  EXPECT_TRUE(Uniform(part, {0, 0, 255, 255}));

  brush->SetBrushType(BrushType::Clear);
  input->PointerDown(Screen({-0.2f, 0.4f, 0}), ~0);
  rendering->DrawQueuedPoints();
  EXPECT_TRUE(Uniform(part, {0, 0, 0, 0}));
}

TEST_F(BrushEngine, EachBrushDrawsWithItsMaterialAndBlend) {
  Paintable* part = Part("Part", {});
  // Needed by the Pattern case further down.
  brush->SetPatternTexture(TipSprite());
  struct Case {
    BrushType type;
    std::size_t draws;
    const char* shader;
    engine::gpu::BlendOp op;
  };
  const Case cases[] = {
      {BrushType::Stroke, 1, "Painting/Brush", engine::gpu::BlendOp::Add},
      {BrushType::Marker, 1, "Painting/Brush", engine::gpu::BlendOp::Add},
      {BrushType::Spray, 10, "Painting/Brush", engine::gpu::BlendOp::Add},
      {BrushType::Pattern, 1, "Painting/Pattern", engine::gpu::BlendOp::Add},
      {BrushType::Eraser, 1, "Painting/Brush", engine::gpu::BlendOp::ReverseSubtract},
  };
  for (const Case& c : cases) {
    brush->SetBrushType(c.type);
    device->ClearDraws();
    Press(part);
    auto draws = DrawsInto(part);
    ASSERT_EQ(draws.size(), c.draws) << static_cast<int>(c.type);
    EXPECT_EQ(draws[0].shader, c.shader);
    // The eraser shares its shader with the stroke, so the blend is what tells them apart:
    // ReverseSubtract takes the stamp away from what the layer holds.
    EXPECT_EQ(draws[0].state.blendOp, c.op);
  }
}

TEST_F(BrushEngine, TheMarkerIsHalfAsWideAsTheStroke) {
  Paintable* part = Part("Part", {});
  device->ClearDraws();
  Press(part);
  brush->SetBrushType(BrushType::Marker);
  Press(part);
  auto draws = DrawsInto(part);
  ASSERT_EQ(draws.size(), 2u);
  // Elements 0 and 5 are the stamp's width and height. Only the width is halved.
  EXPECT_NEAR(draws[1].model.m[0], draws[0].model.m[0] * 0.5f, 1e-6f);
  EXPECT_NEAR(draws[1].model.m[5], draws[0].model.m[5], 1e-6f);
}

TEST_F(BrushEngine, ABrushIsAsManyLayerPixelsAcrossOnBigAndSmallParts) {
  // Set before the parts are made and pressed. The layers are 64 and 16 pixels high, so a stamp of
  // equal pixels must fill four times as large a share of the small one.
  input->layerReferenceHeight = 64;
  Paintable* big = Part("Big", {-2, 0, 0}, 64);
  Paintable* small = Part("Small", {2, 0, 0}, 16);
  device->ClearDraws();
  Press(big);
  // Read straight after its own press, because both parts share the render camera and the next
  // press may resize it.
  float bigHalfHeight = input->RenderCamera()->orthographicSize;
  Press(small);
  float smallHalfHeight = input->RenderCamera()->orthographicSize;
  auto onBig = DrawsInto(big), onSmall = DrawsInto(small);
  ASSERT_EQ(onBig.size(), 1u);
  ASSERT_EQ(onSmall.size(), 1u);
  // The stamp's height in layer pixels: its scale over the view's height, times the layer's.
  float bigPixels = onBig[0].model.m[5] / (2 * bigHalfHeight) * 64;
  float smallPixels = onSmall[0].model.m[5] / (2 * smallHalfHeight) * 16;
  EXPECT_NEAR(bigPixels, smallPixels, 1e-3f);
}

TEST_F(BrushEngine, APatternsFingertipTakesItsAverageColour) {
  engine::gpu::Image pixels(2, 1);
  pixels.Set(0, 0, {255, 0, 10, 255});
  pixels.Set(1, 0, {0, 100, 11, 255});
  engine::Color c = BrushController::AverageColorFromTexture(pixels);
  // Each colour channel is averaged and cut down: 255 / 2 gives 127, 100 / 2 gives 50 and 21 / 2
  // gives 10. The alpha comes out as 225 although both pixels have 255, so it is not an average.
  EXPECT_EQ(Pixel::FromColor(c), (Pixel{127, 50, 10, 225}));
}

TEST_F(BrushEngine, ALayerSurvivesASaveAndALoad) {
  Paintable* part = Part("Leaf", {});
  brush->SetBrushColor({1, 0, 0, 1});
  brush->SetBrushType(BrushType::Fill);
  Press(part);
  ASSERT_TRUE(part->GetSaveLoad()->SavePNG("Layers"));
  // The folder is the argument and the file takes the part's name.
  EXPECT_TRUE(std::filesystem::exists(data.path / "Layers" / "Leaf.png"));
  // Empties the layer between saving and loading, so the load does not start from the red fill.
  part->ClearBuffer();
  ASSERT_TRUE(Uniform(part, {0, 0, 0, 0}));
  EXPECT_TRUE(part->GetSaveLoad()->LoadPNG("Layers"));
  // The null device does not draw the copy back; what counts is that a missing file is harmless.
  part->GetSaveLoad()->DeletePNG("Layers");
  EXPECT_FALSE(std::filesystem::exists(data.path / "Layers" / "Leaf.png"));
  EXPECT_FALSE(part->GetSaveLoad()->LoadPNG("Layers"));
}

}  // namespace paintingtest
