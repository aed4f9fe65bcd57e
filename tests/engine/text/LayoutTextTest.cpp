/*
 * Lays out short strings with the real interface font at 32 px and compares line counts, sizes and
 * quad positions with the font's own metrics instead of fixed pixel values. A fixture holds one
 * font and one glyph atlas, and the layouts within a test share both. Settings come from a box
 * centred on the origin with y growing upwards, so a lower line has a smaller y. Wrapping and
 * alignment run as parameter tables on top of the same fixture.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/text/LayoutText.h"

namespace engine::text {
namespace {

constexpr int kSize = 32;

class LayoutTextTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so nothing is measured with a font
  // that did not load.
  void SetUp() override { ASSERT_TRUE(font_->IsLoaded()); }

  TextLayout Layout(const std::string& text, TextSettings settings) {
    return LayoutText(text, *font_, atlas_, settings);
  }
  float Width(const std::string& text, int size = kSize) { return MeasureText(text, *font_, size).x; }
  // Box(400, 100) gives a rect at x -200, y -50, so the left margin is -200 and the top edge,
  // yMax(), is 50. Settings not named here keep their defaults, and some tests rely on those.
  static TextSettings Box(float width, float height, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextSettings s;
    s.fontSize = kSize;
    s.rect = Rect{-width / 2, -height / 2, width, height};  // centred, as a rect transform gives it
    s.alignment = anchor;
    return s;
  }
  // An empty layout yields 1e9, which fails a nearness check instead of passing for the left edge.
  static float MinX(const TextLayout& l) {
    float m = 1e9f;
    for (const TextQuad& q : l.quads) m = std::min(m, q.position.x);
    return m;
  }
  // An empty layout yields -1e9, which would pass an upper bound, so check the quad count before
  // using it.
  static float MaxY(const TextLayout& l) {
    float m = -1e9f;
    for (const TextQuad& q : l.quads) m = std::max(m, q.position.yMax());
    return m;
  }

  std::shared_ptr<Font> font_ = testing::OpenInterfaceFont(kSize);
  // gtest builds a new fixture for each test, so the atlas starts empty; the glyph count test
  // depends on that.
  GlyphAtlas atlas_;
};

TEST_F(LayoutTextTest, MeasuredWidthIsPlausibleAndGrowsWithLength) {
  float hello = Width("Hello");
  // The bounds are 64 and 144 px for five letters at 32 px: loose enough for differences between
  // letters, tight enough to catch a wrong unit or scale.
  EXPECT_GT(hello, 5 * 0.4f * kSize);
  EXPECT_LT(hello, 5 * 0.9f * kSize);
  EXPECT_GT(Width("Hello world"), hello + Width("world") * 0.9f);
  EXPECT_NEAR(Width("Hello", 64), 2 * hello, hello * 0.05f) << "widths scale with the size";
  EXPECT_LT(Width("AV"), Width("A") + Width("V")) << "kerning pulls A and V together";

  Vec2 one = MeasureText("Hello", *font_, kSize), two = MeasureText("Hello\nHello", *font_, kSize);
  // A single line measures the font height and a further line adds one line skip. The width is
  // that of the widest line, so repeating the same word leaves it unchanged, and empty text has no
  // size at all, not one line's height.
  EXPECT_FLOAT_EQ(one.y, font_->Height(kSize));
  EXPECT_FLOAT_EQ(two.y - one.y, font_->LineSkip(kSize));
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_EQ(MeasureText("", *font_, kSize), Vec2{});
}

struct WrapCase {
  const char* name;
  const char* text;
  const char* fitsOnALine;  // the box is exactly this wide
  bool wrap;
  int lines;
};

class LayoutWrapTest : public LayoutTextTest, public ::testing::WithParamInterface<WrapCase> {};

// The box width comes from the same measurement as the text, so a line that fills it exactly must
// still count as fitting. The height of 1000 keeps vertical limits out of the result.
TEST_P(LayoutWrapTest, SplitsAtSpacesIntoTheExpectedLines) {
  const WrapCase& c = GetParam();
  TextSettings s = Box(Width(c.fitsOnALine), 1000);
  s.wrap = c.wrap;
  TextLayout layout = Layout(c.text, s);
  EXPECT_EQ(layout.lineCount, c.lines);
  // Three lines, for example, need one font height plus two line skips.
  EXPECT_FLOAT_EQ(layout.preferredSize.y, font_->Height(kSize) + (c.lines - 1) * font_->LineSkip(kSize));
  EXPECT_FLOAT_EQ(layout.preferredSize.x, Width(c.text)) << "preferred width ignores wrapping";
  std::size_t ink = 0;
  // Adds 1 for each byte that is neither space nor newline; this equals the letter count because
  // the table holds only ASCII text.
  for (char ch : std::string(c.text)) ink += ch != ' ' && ch != '\n';
  EXPECT_EQ(layout.quads.size(), ink) << "every letter is drawn once, no space is";
}

// An empty line counts too: "one\ntwo\n\nfour" makes four lines. With wrapping off, text wider
// than the box stays on one line, while a single word too long for the box is cut inside the word.
INSTANTIATE_TEST_SUITE_P(Table, LayoutWrapTest,
                         ::testing::Values(WrapCase{"AllFits", "one two three", "one two three", true, 1},
                                           WrapCase{"TwoWordsThenOne", "one two three", "one two", true, 2},
                                           WrapCase{"WordPerLine", "one two three", "three", true, 3},
                                           WrapCase{"SpacesAtBreakVanish", "one   two", "one", true, 2},
                                           WrapCase{"LongWordIsCut", "abcdefgh", "abcd", true, 2},
                                           WrapCase{"NewlinesAlwaysBreak", "one\ntwo\n\nfour",
                                                    "one two three four", true, 4},
                                           WrapCase{"NoWrapOverflows", "one two three", "one", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTextTest, WrappedLinesStartAtTheLeftEdge) {
  TextSettings s = Box(Width("one two"), 1000);
  TextLayout layout = Layout("one two three", s);
  ASSERT_EQ(layout.lineCount, 2);
  // "three" opens the second line: its t sits at the margin, one line step down.
  const TextQuad& t = layout.quads[6];
  // Spaces have no quad, so the six letters of "one two" are quads 0 to 5 and index 6 is the t.
  // The slack of 3 px allows for the gap between the margin and the ink of a glyph.
  EXPECT_NEAR(t.position.x, s.rect.x, 3);
  EXPECT_NEAR(layout.quads[0].position.x, s.rect.x, 3);
  // The o and the t need not end at the same height, hence 6 px less than a full line step.
  EXPECT_GT(layout.quads[0].position.y - t.position.y, font_->LineSkip(kSize) - 6);
}

struct AnchorCase {
  TextAnchor anchor;
  float horizontal;  // share of the free width left of the line
  float vertical;    // share of the free height above the line
};

class LayoutAlignTest : public LayoutTextTest, public ::testing::WithParamInterface<AnchorCase> {};

// Compares each anchor with an upper-left layout of the same text, so glyph bearings cancel out
// and only the shift remains. If the line were 40 px wide, 360 px would be free and UpperCenter
// would move every quad right by 180.
TEST_P(LayoutAlignTest, ShiftsQuadsByTheShareOfFreeSpace) {
  const float w = 400, h = 300;
  TextLayout reference = Layout("Hi!", Box(w, h, TextAnchor::UpperLeft));
  TextLayout aligned = Layout("Hi!", Box(w, h, GetParam().anchor));
  ASSERT_EQ(aligned.quads.size(), reference.quads.size());
  float freeWidth = w - Width("Hi!"), freeHeight = h - font_->Height(kSize);
  for (std::size_t i = 0; i < aligned.quads.size(); ++i) {
    EXPECT_FLOAT_EQ(aligned.quads[i].position.x - reference.quads[i].position.x,
                    freeWidth * GetParam().horizontal);
    // The operands are swapped against the x check because moving down lowers y.
    EXPECT_FLOAT_EQ(reference.quads[i].position.y - aligned.quads[i].position.y,
                    freeHeight * GetParam().vertical);
    // Both layouts use one atlas, so the second must find the glyphs where the first put them.
    EXPECT_EQ(aligned.quads[i].uv, reference.quads[i].uv);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutAlignTest,
                         ::testing::Values(AnchorCase{TextAnchor::UpperCenter, 0.5f, 0},
                                           AnchorCase{TextAnchor::UpperRight, 1, 0},
                                           AnchorCase{TextAnchor::MiddleLeft, 0, 0.5f},
                                           AnchorCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AnchorCase{TextAnchor::LowerRight, 1, 1}));

TEST_F(LayoutTextTest, GlyphsSitOnTheBaselineWithDescendersBelow) {
  TextSettings s = Box(400, 100);
  TextLayout layout = Layout("Ag", s);
  ASSERT_EQ(layout.quads.size(), 2u);
  // The first line hangs from the top of the box, so its baseline lies one ascent below the top
  // edge.
  float baseline = s.rect.yMax() - font_->Ascent(kSize);
  EXPECT_NEAR(layout.quads[0].position.y, baseline, 1) << "A stands on the baseline";
  // The tail must reach more than 4.8 px below the baseline, which is 0.15 of 32.
  EXPECT_LT(layout.quads[1].position.y, baseline - kSize * 0.15f) << "the g hangs below";
  EXPECT_LE(MaxY(layout), s.rect.yMax());
  EXPECT_NEAR(MinX(layout), s.rect.x, 2);
}

TEST_F(LayoutTextTest, TruncateDropsLinesThatDoNotFitWhole) {
  // Room for two lines and one spare pixel; a third line would need another full line skip.
  float twoLines = font_->Height(kSize) + font_->LineSkip(kSize) + 1;
  TextSettings s = Box(1000, twoLines);
  TextLayout overflow = Layout("a\nb\nc", s);
  EXPECT_EQ(overflow.lineCount, 3);
  EXPECT_FALSE(overflow.truncated);

  s.verticalOverflow = VerticalOverflow::Truncate;
  TextLayout truncated = Layout("a\nb\nc", s);
  EXPECT_EQ(truncated.lineCount, 2);
  EXPECT_TRUE(truncated.truncated);
  // One quad each for a and b shows that the glyph of the dropped line went with it.
  EXPECT_EQ(truncated.quads.size(), 2u);
  for (const TextQuad& q : truncated.quads) EXPECT_GE(q.position.y, s.rect.y - 1);
}

// Both lines hold the same letter, so the difference between the quad bottoms is exactly the step
// between the baselines.
TEST_F(LayoutTextTest, LineSpacingScalesTheStepBetweenBaselines) {
  TextSettings s = Box(1000, 1000);
  s.lineSpacing = 2.0f;
  TextLayout layout = Layout("x\nx", s);
  ASSERT_EQ(layout.quads.size(), 2u);
  EXPECT_FLOAT_EQ(layout.quads[0].position.y - layout.quads[1].position.y, 2.0f * font_->LineSkip(kSize));
}

TEST_F(LayoutTextTest, BestFitChoosesTheLargestSizeThatFits) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  TextSettings s = Box(300, 120);
  s.bestFit = true;
  s.bestFitMinSize = 8;
  s.bestFitMaxSize = 80;
  TextLayout fitted = Layout(text, s);
  // Staying strictly inside 8 and 80 shows that the box decided the size and not one of the
  // limits.
  EXPECT_GT(fitted.fontSize, 8);
  EXPECT_LT(fitted.fontSize, 80);
  EXPECT_LE(fitted.preferredSize.y, s.rect.height);

  // Lays out the same text in the same box one size larger with the search off; if that still
  // fitted in 120 px, the search would have stopped too early.
  TextSettings bigger = s;
  bigger.bestFit = false;
  bigger.fontSize = fitted.fontSize + 1;
  EXPECT_GT(Layout(text, bigger).preferredSize.y, s.rect.height) << "one size up no longer fits";

  s.bestFitMaxSize = 20;
  EXPECT_EQ(Layout("Hi", s).fontSize, 20) << "short text takes the largest size allowed";
  s.bestFitMinSize = 8;
  // Box makes fresh settings here, so the best fit options set above do not apply, and the word
  // keeps size 32 although the box is only 10 px wide.
  EXPECT_EQ(Layout("Supercalifragilistic", Box(10, 10)).fontSize, kSize) << "best fit off keeps the size";
}

TEST_F(LayoutTextTest, BrokenBytesAreDrawnAsTheReplacementCharacter) {
  TextSettings s = Box(400, 100);
  // The literals are split because a \x escape takes in every hex digit after it, and B is one.
  TextLayout broken = Layout(
      "A\xFF"
      "B",
      s);
  TextLayout replaced = Layout(
      "A\xEF\xBF\xBD"
      "B",
      s);
  ASSERT_EQ(broken.quads.size(), 3u);
  ASSERT_EQ(replaced.quads.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(broken.quads[i].position, replaced.quads[i].position);
    // Equal uv in a shared atlas means that both texts drew the very same glyph.
    EXPECT_EQ(broken.quads[i].uv, replaced.quads[i].uv);
  }
}

TEST_F(LayoutTextTest, EmojiInTextAreColourQuadsAsTallAsTheLine) {
  TextSettings s = Box(400, 100);
  TextLayout layout = Layout("Hi \xF0\x9F\x90\xB6!", s);
  // The quads are H, i, the dog and the exclamation mark; the space has none, so the dog is index
  // 2.
  ASSERT_EQ(layout.quads.size(), 4u);
  EXPECT_FALSE(layout.quads[0].color);
  EXPECT_FALSE(layout.quads[1].color);
  EXPECT_FALSE(layout.quads[3].color);
  const TextQuad& dog = layout.quads[2];
  ASSERT_TRUE(dog.color);
  EXPECT_FLOAT_EQ(dog.position.height, font_->Height(kSize));
  EXPECT_FLOAT_EQ(dog.position.yMax(), s.rect.yMax());
  EXPECT_GE(layout.quads[3].position.x, dog.position.xMax() - 1) << "the emoji advances the pen";

  // Emoji pixels reach the atlas in colour.
  const AtlasPage& page = atlas_.Page(dog.page);
  // Scales the middle of the dog's uv to a pixel on the page: 0.25 on a page 512 wide would be
  // column 128. Pixels lie row by row with four bytes each, alpha last.
  int x = static_cast<int>(dog.uv.Center().x * page.Size()),
      y = static_cast<int>(dog.uv.Center().y * page.Size());
  const std::uint8_t* p = &page.Pixels()[(static_cast<std::size_t>(y) * page.Size() + x) * 4];
  EXPECT_GT(p[3], 0);
  EXPECT_FALSE(p[0] == p[1] && p[1] == p[2]) << "a grey pixel in the middle of a dog's face";
}

TEST_F(LayoutTextTest, RepeatedLayoutAddsNothingToTheAtlas) {
  TextSettings s = Box(400, 100);
  Layout("hello hello", s);
  std::uint64_t version = atlas_.Version();
  int glyphs = atlas_.GlyphCount();
  // The space must not take an atlas entry, or the count would be 5.
  EXPECT_EQ(glyphs, 4) << "h, e, l, o";
  Layout("hole", s);
  EXPECT_EQ(atlas_.Version(), version);
  EXPECT_EQ(atlas_.GlyphCount(), glyphs);
  // The p is the only new glyph, so this layout has to raise the version.
  Layout("help", s);
  EXPECT_GT(atlas_.Version(), version);
}

}  // namespace
}  // namespace engine::text
