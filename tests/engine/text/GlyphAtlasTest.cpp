/*
 * Checks the atlas that packs glyph bitmaps into square pages and tells where each one went.
 * Acquire looks up a key and calls the render function only when the key is new; the pixels are
 * then copied into a page and the versions rise, which shows that a page has changed. The tests
 * feed it solid bitmaps instead of a font, so a copied pixel can be known by its value.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/core/Random.h"
#include "engine/text/GlyphAtlas.h"

namespace engine::text {
namespace {

// A glyph filled with one recognisable value, so copies into the page can be checked.
GlyphBitmap SolidBitmap(int width, int height, std::uint8_t value) {
  GlyphBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.rgba.assign(static_cast<std::size_t>(width) * height * 4, value);
  // One more than the width, so that a test can tell the two apart.
  bitmap.advance = width + 1;
  return bitmap;
}

// Keys made here differ only in character and size.
GlyphKey Key(char32_t c, int size = 20) { return GlyphKey{1, size, std::u32string(1, c)}; }

TEST(GlyphAtlasTest, ReusesAGlyphAndBumpsVersionsOnlyForNewOnes) {
  GlyphAtlas atlas(128);
  int renders = 0;
  auto render = [&] {
    ++renders;
    return SolidBitmap(10, 12, 200);
  };

  const AtlasGlyph& first = atlas.Acquire(Key('a'), render);
  std::uint64_t version = atlas.Version(), pageVersion = atlas.Page(0).Version();
  const AtlasGlyph& again = atlas.Acquire(Key('a'), render);
  // Equal addresses: the second call returns the stored entry itself, not a new one.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(atlas.GlyphCount(), 1);
  EXPECT_EQ(atlas.Version(), version);
  EXPECT_EQ(atlas.Page(0).Version(), pageVersion);

  atlas.Acquire(Key('a', 21), render);  // same letter, other size: a different glyph
  EXPECT_EQ(renders, 2);
  EXPECT_GT(atlas.Version(), version);
  EXPECT_GT(atlas.Page(0).Version(), pageVersion);
}

TEST(GlyphAtlasTest, UvRectPointsAtTheCopiedPixels) {
  GlyphAtlas atlas(64);
  // Takes a place first, with another value, so that the glyph under test does not simply sit
  // where an empty page begins.
  atlas.Acquire(Key('x'), [] { return SolidBitmap(5, 7, 10); });
  const AtlasGlyph& glyph = atlas.Acquire(Key('y'), [] { return SolidBitmap(6, 4, 250); });
  const AtlasPage& page = atlas.Page(glyph.page);
  EXPECT_FLOAT_EQ(glyph.uv.x * 64, glyph.pixels.x);
  EXPECT_FLOAT_EQ(glyph.uv.y * 64, glyph.pixels.y);
  EXPECT_FLOAT_EQ(glyph.uv.width * 64, 6);
  EXPECT_FLOAT_EQ(glyph.uv.height * 64, 4);
  // Reads the alpha byte of a pixel in the 64-pixel-wide page. In a glyph of 6 x 4 the last pixel
  // is at (5, 3), and x + 6 is the first column outside it.
  auto at = [&](int x, int y) { return page.Pixels()[(static_cast<std::size_t>(y) * 64 + x) * 4 + 3]; };
  EXPECT_EQ(at(glyph.pixels.x, glyph.pixels.y), 250);
  EXPECT_EQ(at(glyph.pixels.x + 5, glyph.pixels.y + 3), 250);
  EXPECT_EQ(at(glyph.pixels.x + 6, glyph.pixels.y), 0) << "the border around a glyph stays clear";
}

TEST(GlyphAtlasTest, PackedGlyphsNeverOverlapAndSpillOntoNewPages) {
  GlyphAtlas atlas(128, 16);
  // A fixed seed gives the same sizes on each run, so a failure can be repeated.
  Random random(7);
  // The pointers are kept while more glyphs are added, so entries must stay where they are as the
  // atlas grows.
  std::vector<const AtlasGlyph*> glyphs;
  for (char32_t c = 0; c < 300; ++c) {
    int w = random.Range(1, 30), h = random.Range(1, 30);
    glyphs.push_back(&atlas.Acquire(Key(c), [&] { return SolidBitmap(w, h, 1); }));
  }
  // Sizes average about 15 x 15, so 300 glyphs cover some 67,000 pixels, while one page has
  // 16,384.
  EXPECT_GT(atlas.PageCount(), 1);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const PixelRect& a = glyphs[i]->pixels;
    ASSERT_TRUE(glyphs[i]->Visible());
    ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 128 && a.y + a.height <= 128);
    for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
      const PixelRect& b = glyphs[j]->pixels;
      // Two glyphs are apart on different pages, or when one ends where the other begins or
      // before; touching edges are allowed.
      bool apart = glyphs[i]->page != glyphs[j]->page || a.x + a.width <= b.x || b.x + b.width <= a.x ||
                   a.y + a.height <= b.y || b.y + b.height <= a.y;
      ASSERT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
    }
  }
}

TEST(GlyphAtlasTest, AGlyphThatFitsNowhereIsLoggedAndKeepsItsAdvance) {
  testing::LogRecorder log;
  GlyphAtlas atlas(32, 1);
  // 40 pixels are wider than the 32-pixel page. The glyph can't be shown, but its advance of 40 +
  // 1 = 41 is kept, so the text after it still lands in its place.
  const AtlasGlyph& glyph = atlas.Acquire(Key('W'), [] { return SolidBitmap(40, 10, 255); });
  EXPECT_FALSE(glyph.Visible());
  EXPECT_EQ(glyph.advance, 41);
  EXPECT_TRUE(log.Has(LogLevel::Warning, {"atlas"}));
}

}  // namespace
}  // namespace engine::text
