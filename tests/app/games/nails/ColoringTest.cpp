/*
 * Checks how stamps, paths and whole strokes change a nail's pixel bytes, and when those bytes are
 * uploaded to its texture. Some tests call the painter's drawing methods with texel coordinates,
 * while others inject touches through Stroke and let the stepped frames do the painting. Results
 * are read from the nail's m_pixels and compared with m_clearPixels, with known colours or with a
 * stamp that ReferenceStamp works out on its own. Each test calls Open first, because the nail and
 * the painter are null until then, and sets the brush size only afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/app/games/nails/NailsFixture.h"

using namespace engine;
using namespace nailstest;

namespace {

class NailPainter : public NailsTest {
 protected:
  Coloring* painter = nullptr;
  Coloring_Mesh* nail = nullptr;
  const Rgba8 kRed{255, 0, 0, 255};

  // Both objects get two frames before the nail is made the active one. Showing_Hand is turned off
  // because strokes paint nothing while the hand is shown.
  void Open(std::shared_ptr<Mesh> mesh = WholeNail()) {
    nail = MakeNail("Middle", mesh)->GetComponent<Coloring_Mesh>();
    painter = GameObject::Create("Painter")->AddComponent<Coloring>();
    tw.Step(2);
    Coloring::Active_Instance = nail;
    GamePlayHandler::Showing_Hand = false;
  }
  void Brush(int size) {
    painter->m_BrushSize = size;
    // The painter keeps values derived from the size, such as its square, so the size must not be
    // changed without this call.
    painter->UpdateBrushSettings();
  }
  // The stamp exactly as the footprint is defined: every offset of the bounding square,
  // walked in one index, kept inside the disc and inside the texture.
  std::vector<std::uint8_t> ReferenceStamp(std::vector<std::uint8_t> pixels, int x, int y, int mode) {
    const int size = painter->m_BrushSize, w = nail->m_texWidth, h = nail->m_texHeight;
    // At size 12 the index runs over 24 x 24 = 576 offsets, from (-12, -12) at 0 to (11, 11) at
    // 575. The square is thus one texel shorter on its positive sides.
    for (int i = 0; i < 4 * size * size; ++i) {
      const int tx = i % (2 * size) - size, ty = i / (2 * size) - size;
      // The rim belongs to the disc: at size 12 the offset (-12, 0) gives 144, which is not
      // greater than 144, so it is painted.
      if (tx * tx + ty * ty > size * size) continue;
      const int X = x + tx, Y = y + ty;
      // Texels outside are dropped, not wrapped. Without this an X of -1 would write to the last
      // texel of the row before.
      if (X < 0 || Y < 0 || X >= w || Y >= h) continue;
      std::uint8_t* out = &pixels[static_cast<std::size_t>(4 * (X + Y * w))];
      if (mode == 0) {
        const std::uint8_t c[4] = {painter->m_Paint_Color.r, painter->m_Paint_Color.g,
                                   painter->m_Paint_Color.b, painter->m_Paint_Color.a};
        std::memcpy(out, c, 4);
      } else if (mode == 2) {
        const int W = painter->m_Custom_Pattern_Width, H = painter->m_Custom_Pattern_Height;
        // The pattern is tied to the texture's own texel coordinates and not to the stamp's
        // centre, so stamps that overlap continue one picture. X = 100 reads column 4 of a pattern
        // 32 wide.
        const int k = (((Y % H) + H) % H + (((X % W) + W) % W) * H) * 4;
        std::memcpy(out, &painter->m_PatternBrushBytes[static_cast<std::size_t>(k)], 4);
      } else if (mode == 3) {
        const std::uint8_t c[4] = {painter->m_Paint_Color.r, painter->m_Paint_Color.g,
                                   painter->m_Paint_Color.b, painter->m_Paint_Color.a};
        // Moves each channel part of the way to the paint colour and cuts off the fraction. From
        // 250 towards 40 at 0.35 gives 176.5, stored as 176; rounding up would break the byte
        // comparison.
        for (int ch = 0; ch < 4; ++ch)
          out[ch] = static_cast<std::uint8_t>(
              static_cast<int>(out[ch] + (c[ch] - float(out[ch])) * painter->m_Alpha_Lerp_Val));
      } else {
        // Any mode other than 0, 2 and 3 counts as the eraser here and copies the texel from the
        // unpainted picture.
        std::memcpy(out, &nail->m_clearPixels[static_cast<std::size_t>(4 * (X + Y * w))], 4);
      }
    }
    return pixels;
  }
  // A 32 x 32 pattern whose every pixel is its own colour.
  static Texture2D Pattern32() {
    Texture2D tex(32, 32);
    // Red carries the column and green the row. The largest value is 31 * 8 = 248, which still
    // fits a byte.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) tex.SetPixel(x, y, Color::FromBytes(x * 8, y * 8, 77, 255));
    return tex;
  }
  // Presses at `from`, moves to `to` over `frames`, lifts: world points on the nail plane.
  void Stroke(Vec3 from, Vec3 to, int frames) {
    Input::InjectDown(0, ScreenOf(from));
    // The press gets a frame of its own before the first move.
    tw.Step();
    for (int f = 1; f <= frames; ++f) {
      Input::InjectMove(0, ScreenOf(Vec3::Lerp(from, to, float(f) / frames)));
      tw.Step();
    }
    Input::InjectUp(0);
    // At 60 frames a second these eight frames last about 0.13 s, longer than the tenth of a
    // second between uploads, so the next stroke may upload at once.
    tw.Step(8);
  }
  // Texel under a world point of the 2 x 2 nail.
  Vec2 TexelAt(Vec3 world) const {
    // World -1 to 1 maps to 0 to the texture's width: x = 0.6 gives 1.6 / 2 * 256 = 204.8, which
    // callers cut to 204.
    return {(world.x + 1) / 2 * nail->m_texWidth, (world.y + 1) / 2 * nail->m_texHeight};
  }
};

TEST_F(NailPainter, TheCanvasStartsAsTheUnpaintedPicture) {
  Open();
  EXPECT_EQ(nail->m_texWidth, 256);
  EXPECT_EQ(nail->m_pixels.size(), 256u * 256u * 4u);
  EXPECT_EQ(nail->m_pixels, nail->m_clearPixels);
  EXPECT_EQ(0, std::memcmp(nail->m_clearPixels.data(), nail->m_Nail_Sprite->GetRawTextureData().data(),
                           nail->m_clearPixels.size()));
}

TEST_F(NailPainter, DerivedBrushValuesFollowTheSize) {
  Open();
  struct Case {
    int size, x1, sq, x4, div4;
  };
  // The columns are twice the size, its square, four times its square and a quarter of it. The
  // quarter is a whole-number division: 18 / 4 gives 4.
  for (Case c : {Case{24, 48, 576, 2304, 6}, Case{12, 24, 144, 576, 3}, Case{18, 36, 324, 1296, 4}}) {
    Brush(c.size);
    EXPECT_EQ(painter->m_BrushSize_X_1, c.x1);
    EXPECT_EQ(painter->m_BrushSize_X_BrushSize, c.sq);
    EXPECT_EQ(painter->m_BrushSize_X_4, c.x4);
    EXPECT_EQ(painter->m_brushSize_Div_4, c.div4);
  }
  painter->SetPaintColor({0x82, 0, 0, 255});
  EXPECT_FLOAT_EQ(painter->m_Alpha_Lerp_Val, 0.01f);
}

TEST_F(NailPainter, DiscAtSize24CoversMinus24To23) {
  Open();
  Brush(24);
  painter->SetPaintColor(kRed);
  painter->DrawCircle(100, 100);
  EXPECT_TRUE(TexelIs(*nail, 76, 100, kRed));
  // 24 squared would still pass the disc test, but the offsets end at 23, so 123 is the last
  // column painted.
  EXPECT_TRUE(Unpainted(*nail, 124, 100));
  EXPECT_TRUE(TexelIs(*nail, 100, 76, kRed));
  EXPECT_TRUE(Unpainted(*nail, 100, 124));
  EXPECT_TRUE(TexelIs(*nail, 116, 116, kRed));  // 16^2 + 16^2 = 512, inside
  EXPECT_TRUE(Unpainted(*nail, 117, 117));      // 578, outside
}

// Every mode, at sizes 12 and 24, in the middle and across each edge of the texture:
// byte for byte what the footprint's definition paints.
TEST_F(NailPainter, EveryStampMatchesItsDefinitionIncludingAtTheEdges) {
  Open();
  painter->ReadCustomPatterns(Pattern32());
  painter->SetPaintColor({40, 200, 120, 180});
  painter->m_Alpha_Lerp_Val = 0.35f;  // a visible blend, so rounding shows
  struct Where {
    int x, y;
  };
  // The canvas is not reset between the 40 combinations, so each one starts from whatever the
  // earlier stamps left. At size 12 the place (20, 270) lies wholly outside, its lowest row being
  // 258, and the stamp must change nothing.
  for (int mode : {0, 2, 3, 4})
    for (int size : {12, 24})
      for (Where at : {Where{128, 128}, Where{3, 250}, Where{255, 0}, Where{-10, 40}, Where{20, 270}}) {
        Brush(size);
        GamePlayHandler::Drawing_Mode = 0;
        painter->DrawCircle(128, 128);  // something for the eraser to take away
        GamePlayHandler::Drawing_Mode = mode;
        // Taken after the circle above and before the stamp, since the reference starts from the
        // nail's current pixels.
        auto expected = ReferenceStamp(nail->m_pixels, at.x, at.y, mode);
        painter->Stamp({float(at.x), float(at.y)});
        EXPECT_EQ(nail->m_pixels, expected)
            << "mode " << mode << " size " << size << " at " << at.x << "," << at.y;
      }
}

TEST_F(NailPainter, A32PatternRepeatsEvery32Texels) {
  Open();
  Brush(24);
  Texture2D pattern = Pattern32();
  painter->ReadCustomPatterns(pattern);
  painter->DrawPatternCircle(100, 100);
  for (int y = 80; y < 120; ++y)
    for (int x = 80; x < 120; ++x) {
      // Keeps to a radius of 20, well inside the disc of 24, so every texel compared has been
      // painted.
      if ((x - 100) * (x - 100) + (y - 100) * (y - 100) > 400) continue;
      const Color want = pattern.GetPixel(x % 32, y % 32);
      const std::uint8_t* t = Texel(*nail, x, y);
      ASSERT_EQ(t[0], std::lround(want.r * 255)) << x << "," << y;
      ASSERT_EQ(t[1], std::lround(want.g * 255)) << x << "," << y;
    }
  EXPECT_EQ(0, std::memcmp(Texel(*nail, 85, 90), Texel(*nail, 85 + 32, 90), 4));
  EXPECT_EQ(0, std::memcmp(Texel(*nail, 95, 90), Texel(*nail, 95, 90 + 32), 4));
  // Neighbours must differ, or a flat fill would pass the two repeat checks above.
  EXPECT_NE(0, std::memcmp(Texel(*nail, 85, 90), Texel(*nail, 86, 90), 4));
}

TEST_F(NailPainter, TheEraserRestoresTheUnpaintedPictureNotTransparency) {
  Open();
  Brush(24);
  painter->SetPaintColor(kRed);
  painter->DrawCircle(20, 10);  // covers the picture's odd texel at (20, 10)
  ASSERT_TRUE(TexelIs(*nail, 20, 10, kRed));
  painter->EraseWithImage(20, 10);
  EXPECT_EQ(nail->m_pixels, nail->m_clearPixels);
  EXPECT_TRUE(TexelIs(*nail, 20, 10, Rgba8{1, 2, 3, 4}));
}

TEST_F(NailPainter, DensePathsLeaveNoGapAndSparsePathsStampEveryFourthPlaceAtSize12) {
  Open();
  Brush(1);
  painter->SetPaintColor(kRed);
  painter->DrawPath({10, 10}, {60, 31});
  // A walk of single steps: every column and every row between the ends got paint.
  for (int x = 10; x <= 60; ++x) {
    bool any = false;
    // Rows 9 to 32 take in the line's own rows, 10 to 31, with one more on each side for the
    // brush.
    for (int y = 9; y <= 32; ++y) any |= TexelIs(*nail, x, y, kRed);
    EXPECT_TRUE(any) << "column " << x;
  }
  Brush(12);
  painter->ReadCustomPatterns(Pattern32());
  GamePlayHandler::Drawing_Mode = 2;
  // The stamp at 153 reaches left to 153 - 12 = 141 and the one at 157 reaches right to 157 + 11 =
  // 168. A stamp at 150 would have painted column 140 as well.
  painter->DrawPath({150, 200}, {157, 200});  // places 150..157: stamps at 153 and 157
  EXPECT_TRUE(Unpainted(*nail, 140, 200));
  EXPECT_FALSE(Unpainted(*nail, 141, 200));
  EXPECT_FALSE(Unpainted(*nail, 168, 200));
  EXPECT_TRUE(Unpainted(*nail, 169, 200));
}

TEST_F(NailPainter, AStrokeThatLeavesTheNailDrawsNothingAcrossTheGap) {
  Open(NailWithGap());
  Brush(12);
  painter->SetPaintColor(kRed);
  // Each frame moves about 0.07 units, so several touches fall in the gap between -0.2 and 0.2.
  // The gap's middle is texel 128, out of reach of a size 12 stamp made on either part.
  Stroke({-0.8f, 0, 0}, {0.8f, 0, 0}, 24);
  Vec2 left = TexelAt({-0.7f, 0, 0}), right = TexelAt({0.7f, 0, 0}), middle = TexelAt({0, 0, 0});
  EXPECT_TRUE(TexelIs(*nail, int(left.x), int(left.y), kRed));
  EXPECT_TRUE(TexelIs(*nail, int(right.x), int(right.y), kRed));
  EXPECT_TRUE(Unpainted(*nail, int(middle.x), int(middle.y)));
  EXPECT_TRUE(tw.log().Contains("changed old pixel"));
}

TEST_F(NailPainter, ANewPressStampsWhereItLandsWithoutALineFromTheLastStroke) {
  Open();
  Brush(12);
  painter->SetPaintColor(kRed);
  Stroke({-0.6f, -0.6f, 0}, {-0.6f, -0.6f, 0}, 1);
  Stroke({0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}, 1);
  // The straight line between the two taps runs through the middle of the nail, so a joined stroke
  // would have painted that texel.
  Vec2 a = TexelAt({-0.6f, -0.6f, 0}), b = TexelAt({0.6f, 0.6f, 0}), between = TexelAt({0, 0, 0});
  EXPECT_TRUE(TexelIs(*nail, int(a.x), int(a.y), kRed));
  EXPECT_TRUE(TexelIs(*nail, int(b.x), int(b.y), kRed));
  EXPECT_TRUE(Unpainted(*nail, int(between.x), int(between.y)));
}

TEST_F(NailPainter, TheTextureIsUploadedAtMostEveryTenthOfASecond) {
  Open();
  Brush(12);
  Stroke({-0.9f, -0.5f, 0}, {0.9f, 0.5f, 0}, 60);  // one second of stamps, every frame
  // The lower bound catches a painter that hardly uploads. One second has room for about ten
  // uploads, and 11 leaves one to spare.
  EXPECT_GE(nail->m_Upload_Count, 5);
  EXPECT_LE(nail->m_Upload_Count, 11);
}

TEST_F(NailPainter, TheLastDabsReachTheTextureWhenPaintingStops) {
  Open();
  Brush(12);
  Stroke({-0.5f, 0, 0}, {0.5f, 0, 0}, 30);
  Input::InjectDown(0, ScreenOf({0, 0.5f, 0}));
  tw.Step();  // uploads at once: the last upload was long enough ago
  Input::InjectMove(0, ScreenOf({0.2f, 0.5f, 0}));
  tw.Step();  // too soon for another
  const int uploads = nail->m_Upload_Count;
  // Without a change still waiting, the checks below would prove nothing.
  ASSERT_TRUE(painter->m_Texture_Needs_Update);
  Input::InjectUp(0);
  GamePlayHandler::Showing_Hand = true;  // straight back to the hand
  tw.Step();
  EXPECT_EQ(nail->m_Upload_Count, uploads + 1);
  EXPECT_FALSE(painter->m_Texture_Needs_Update);
  // More than a tenth of a second passes, so an upload repeated without new paint would show in
  // the count.
  tw.Step(10);
  EXPECT_EQ(nail->m_Upload_Count, uploads + 1);
}

TEST_F(NailPainter, NothingIsPaintedWhileTheHandIsShownOrPaintingIsOff) {
  Open();
  Brush(12);
  for (bool handShown : {true, false}) {
    GamePlayHandler::Showing_Hand = handShown;
    // Comes out equal to handShown, so each pass blocks painting in one way only: first the hand
    // is shown with colouring on, then the hand is away with colouring off.
    GamePlayHandler::isColoring = !handShown ? false : true;
    Stroke({-0.5f, 0, 0}, {0.5f, 0, 0}, 10);
    EXPECT_EQ(nail->m_pixels, nail->m_clearPixels);
    EXPECT_EQ(nail->m_Upload_Count, 0);
  }
}

}  // namespace
