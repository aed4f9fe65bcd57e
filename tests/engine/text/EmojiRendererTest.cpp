/*
 * Checks emoji pictures by looking at their pixels, since a picture of the right size could still
 * be blank or grey. Most tests go through the shared renderer and need its colour font installed;
 * the missing-font case builds a renderer of its own with a bad path. A census of opaque and
 * coloured pixels stands in for comparing with stored pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TextTestSupport.h"
#include "engine/text/EmojiRenderer.h"

namespace engine::text {
namespace {

struct PixelCensus {
  int opaque = 0;    // alpha above half
  int coloured = 0;  // visible pixels whose channels differ clearly: not grey
};

// The two counts are independent, so a pixel can add to both, and a fairly transparent one (alpha
// 33 to 128) can count as coloured only. A pixel of (200, 120, 60) has a spread of 140 and is
// coloured if visible; (90, 90, 90) has a spread of 0 and is not. An empty image gives zero for
// both.
PixelCensus Census(const RgbaImage& image) {
  PixelCensus census;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const std::uint8_t* p = &image.rgba[i];
    if (p[3] > 128) ++census.opaque;
    int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
    if (p[3] > 32 && spread > 60) ++census.coloured;
  }
  return census;
}

struct EmojiCase {
  const char* name;
  const char* utf8;
  int size;
};

class RenderEmojiTest : public ::testing::TestWithParam<EmojiCase> {};

// Shrunk and enlarged from the font's one strike; sequences come out as one picture.
TEST_P(RenderEmojiTest, GivesAColouredPictureOfTheRequestedSize) {
  ASSERT_TRUE(EmojiRenderer::Shared().IsLoaded())
      << "NotoColorEmoji.ttf missing; run scripts/install-deps.sh";
  RgbaImage image = RenderEmoji(GetParam().utf8, GetParam().size);
  ASSERT_EQ(image.width, GetParam().size);
  ASSERT_EQ(image.height, GetParam().size);
  ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(GetParam().size) * GetParam().size * 4);
  PixelCensus census = Census(image);
  int area = GetParam().size * GetParam().size;
  // The bounds grow with the picture: at size 24 the area is 576, so more than 144 pixels must be
  // opaque and more than 28 coloured.
  EXPECT_GT(census.opaque, area / 4);
  EXPECT_GT(census.coloured, area / 20);
}

INSTANTIATE_TEST_SUITE_P(Table, RenderEmojiTest,
                         ::testing::Values(EmojiCase{"DogSmall", "\xF0\x9F\x90\xB6", 24},
                                           EmojiCase{"DogLarge", "\xF0\x9F\x90\xB6", 300},
                                           EmojiCase{"Frog", "\xF0\x9F\x90\xB8", 109},
                                           EmojiCase{"Flag", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 64},
                                           EmojiCase{"ThumbsUpMediumSkin", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
                                                     64}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both strings begin with the same codepoint, so the pictures would be equal if the rest of the
// sequence were dropped.
TEST(EmojiRendererTest, SequencesAreShapedNotDrawnAsTheirFirstCodepoint) {
  RgbaImage plain = RenderEmoji("\xF0\x9F\x91\x8D", 48);                  // thumbs up
  RgbaImage toned = RenderEmoji("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBF", 48);  // with dark skin tone
  EXPECT_NE(plain.rgba, toned.rgba);
  EXPECT_TRUE(EmojiRenderer::Shared().Has(U"\U0001F1E9\U0001F1EA"));
  EXPECT_FALSE(EmojiRenderer::Shared().Has(U"A"));
}

TEST(EmojiRendererTest, PicturesAreCentredInTheSquare) {
  RgbaImage image = RenderEmoji("\xF0\x9F\x90\xB6", 100);
  long sumX = 0, sumY = 0, count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.rgba[image.Offset(x, y) + 3] > 128) sumX += x, sumY += y, ++count;
  // Also keeps the divisions below from dividing by zero.
  ASSERT_GT(count, 0);
  // Pixel indices run from 0 to 99, so the middle is 49.5. The mean place of the opaque pixels may
  // be 8 off, as a drawing need not be symmetrical.
  EXPECT_NEAR(static_cast<double>(sumX) / count, 49.5, 8);
  EXPECT_NEAR(static_cast<double>(sumY) / count, 49.5, 8);
}

// Either failure still gives a picture of the size asked for, with no opaque pixel in it, and a
// warning that names the font's path or the codepoint.
TEST(EmojiRendererTest, MissingFontOrSequenceIsLoggedAndTransparent) {
  // Must exist before the renderer, which logs its warning while it is being constructed.
  testing::LogRecorder log;
  EmojiRenderer missing("/nonexistent/NoEmoji.ttf");
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_TRUE(log.Has(LogLevel::Warning, {"/nonexistent/NoEmoji.ttf"}));
  RgbaImage blank = missing.Render(U"\U0001F436", 16);
  EXPECT_EQ(blank.width, 16);
  EXPECT_EQ(Census(blank).opaque, 0);

  RgbaImage notEmoji = RenderEmoji("A", 16);
  EXPECT_EQ(notEmoji.width, 16);
  EXPECT_EQ(Census(notEmoji).opaque, 0);
  EXPECT_TRUE(log.Has(LogLevel::Warning, {"U+0041"}));
}

}  // namespace
}  // namespace engine::text
