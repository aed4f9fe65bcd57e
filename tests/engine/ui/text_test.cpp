// Interface text through the text module: measured, wrapped, fitted, drawn.
#include "DrawTestKit.h"
#include "engine/text/LayoutText.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

// Lays out labels on a canvas and checks their measured sizes, line counts and font sizes, then
// draws one and counts its pixels. Sizes are compared with text::MeasureText or with the label's
// rectangle, not with fixed glyph widths. The sentence is long enough to need several lines at
// size 40 in a width of 300.
constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog";

class TextTest : public UiTest {
 protected:
  Text* MakeText(const std::string& s, Vec2 size, int fontSize = 40) {
    // Made on the first call and shared by later labels of the same test.
    if (!canvas) canvas = MakeCanvas();
    Text* t = MakeRect("Label", canvas->transform(), {}, size)->gameObject().AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(fontSize);
    return t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(TextTest, PreferredWidthIsTheUnwrappedWidthInCanvasUnits) {
  Text* t = MakeText("Hello", {10, 10});
  tw.Step();
  ASSERT_TRUE(t->EffectiveFont().IsLoaded()) << "DejaVu Sans not found; run scripts/install-deps.sh";
  float pixels = text::MeasureText("Hello", t->EffectiveFont(), 40).x;
  EXPECT_GT(pixels, 40);
  EXPECT_EQ(t->preferredWidth(), pixels);
  // On a half-size screen the glyphs are drawn at 20 pixels but measure the same in canvas units.
  platform::Services::Display().SetSize(540, 960);
  tw.Step();
  // Glyph widths do not scale exactly between 40 and 20 pixels, so a tenth is allowed here. The
  // next check is tight: the width times the canvas scale must equal a measurement at 20.
  EXPECT_NEAR(t->preferredWidth(), pixels, pixels * 0.1f);
  EXPECT_NEAR(t->preferredWidth() * canvas->scaleFactor(), text::MeasureText("Hello", t->EffectiveFont(), 20).x, 0.01f);
}

TEST_F(TextTest, WrapsAtTheRectangleWidthUnlessLeftToOverflow) {
  Text* t = MakeText(kSentence, {300, 400});
  tw.Step();
  int wrapped = t->lineCount();
  EXPECT_GE(wrapped, 3);
  for (const auto& q : t->layout().quads) EXPECT_LE(q.position.xMax(), 150 + 0.5f);  // local space: centred pivot
  t->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  // Read without a step in between, so the layout has to follow the new setting on demand.
  EXPECT_EQ(t->lineCount(), 1);
}

TEST_F(TextTest, AFitterGivesTheWrappedTextItsHeight) {
  Text* t = MakeText(kSentence, {300, 10});
  auto* fitter = t->gameObject().AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  tw.Step();
  float height = t->rectTransform()->size().y;
  // More than three times the font size, so the starting height of 10 was replaced by that of
  // several lines.
  EXPECT_GT(height, 3 * 40);
  EXPECT_FLOAT_EQ(height, t->layout().preferredSize.y);
  t->SetText("Hi");
  tw.Step();
  EXPECT_LT(t->rectTransform()->size().y, 60);
}

TEST_F(TextTest, BestFitPicksASizeThatFits) {
  Text* t = MakeText(kSentence, {300, 80});
  t->SetResizeTextForBestFit(true);
  t->SetResizeTextMinSize(8);
  t->SetResizeTextMaxSize(80);
  tw.Step();
  // Strictly between the limits, so the size was searched for and not just clamped to 8 or 80.
  EXPECT_GT(t->drawnFontSize(), 8);
  EXPECT_LT(t->drawnFontSize(), 80);
  EXPECT_LE(t->layout().preferredSize.y, 80.5f);
  EXPECT_FALSE(t->layout().truncated);
}

class TextDrawTest : public DrawTest {};

TEST_F(TextDrawTest, GlyphsAreDrawnInsideTheTextsBoxInItsColour) {
  Canvas* canvas = PixelCanvas();
  Image* box = PixelImage("Box", canvas->transform(), {0, 0, 32, 64}, Color::Clear());
  // The image only supplies the rectangle; switched off, it draws nothing and the text on the same
  // object is all that shows.
  box->SetEnabled(false);
  Text* t = box->gameObject().AddComponent<Text>();
  t->SetText("HH");
  t->SetFontSize(20);
  t->SetColor({0, 1, 0, 1});
  t->SetAlignment(TextAnchor::MiddleCenter);
  gpu::Image frame = Frame();
  int inside = 0, outside = 0, wrongColour = 0;
  for (int y = 0; y < kFrame; ++y)
    for (int x = 0; x < kFrame; ++x) {
      gpu::Pixel p = frame.At(x, y);
      // Skips the background and the faint edges of glyphs; only pixels at least half green are
      // counted.
      if (p.g < 128) continue;
      (x < 32 ? inside : outside)++;
      if (p.r > 40 || p.b > 40) ++wrongColour;
    }
  EXPECT_GT(inside, 20);
  // The box ends at x 32, so no glyph may reach the right half of the window.
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(wrongColour, 0);
}

}  // namespace
}  // namespace engine::uitest
