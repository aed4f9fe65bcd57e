/*
 * Places text inside a rectangle as textured quads, y up. The string is decoded and resolved into
 * run items once; Arrange then measures the items at a size and breaks them into lines, and is
 * repeated for each size best fit tries. The measurements live in the shared items, so the last
 * Arrange before writing quads must use the final size. QuadWriter walks each line with a pen and
 * gets its pictures from the atlas, which renders those it lacks.
 */
#include "engine/text/LayoutText.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreaker.h"
#include "engine/text/TextRun.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

constexpr float kFitTolerance = 0.01f;  // pixels; rect sizes come from float maths

// The text's lines at one size, with the vertical metrics that place them.
struct Block {
  int pixelSize = 0;
  LineBreaks breaks;
  int ascent = 0, descent = 0;
  float lineStep = 0;  // baseline to baseline

  // Height of the first `count` lines: a full line for the first, a step for each after.
  float Height(std::size_t count) const {
    return count == 0 ? 0.0f : (ascent - descent) + lineStep * static_cast<float>(count - 1);
  }
  int WidestLine() const {
    int widest = 0;
    for (const TextLine& line : breaks.lines) widest = std::max(widest, line.width);
    return widest;
  }
};

// Overwrites the measurements an earlier call left in the items; a wrapWidth of 0 means no
// wrapping.
Block Arrange(std::vector<RunItem>& items, Font& font, int pixelSize, int wrapWidth, float lineSpacing) {
  MeasureRun(items, font, pixelSize);
  Block block;
  block.pixelSize = pixelSize;
  block.breaks = BreakLines(items, wrapWidth);
  block.ascent = font.Ascent(pixelSize);
  block.descent = font.Descent(pixelSize);
  block.lineStep = font.LineSkip(pixelSize) * lineSpacing;
  return block;
}

// Rounds down because line widths are whole pixels; the tolerance lets a rect of 199.995 count as
// 200 rather than 199.
int WrapWidth(const TextSettings& settings) {
  return settings.wrap && settings.rect.width > 0
             ? static_cast<int>(std::floor(settings.rect.width + kFitTolerance))
             : 0;
}

// A split word counts as not fitting, so best fit goes to a smaller size before it breaks inside a
// word. A width of 0 or less sets no limit, but the height is always tested. The width test
// matters most when wrapping is off.
bool Fits(const Block& block, const TextSettings& settings) {
  return !block.breaks.splitWord &&
         block.Height(block.breaks.lines.size()) <= settings.rect.height + kFitTolerance &&
         (settings.rect.width <= 0 || block.WidestLine() <= settings.rect.width + kFitTolerance);
}

// Largest size in the range that fits; sizes that fit form a prefix of the range in practice,
// so a binary search finds it in a handful of measurements.
int BestFitSize(std::vector<RunItem>& items, Font& font, const TextSettings& settings) {
  // Limits given the wrong way round collapse to the smaller one: 40 and 20 give only 20.
  int low = std::max(1, std::min(settings.bestFitMinSize, settings.bestFitMaxSize));
  int high = std::max(low, settings.bestFitMaxSize);
  // Stays the answer when no size fits, so the text may still overflow. For 10 to 40 the search
  // tries 25 first, then 33 if that fits.
  int best = low;
  while (low <= high) {
    int mid = low + (high - low) / 2;
    if (Fits(Arrange(items, font, mid, WrapWidth(settings), settings.lineSpacing), settings)) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

float HorizontalOffset(TextAnchor anchor, const Rect& rect, int lineWidth) {
  switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      // A line wider than the rect sticks out equally on both sides: 140 in 100 starts 20 to the
      // left of it.
      return rect.x + (rect.width - lineWidth) * 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return rect.xMax() - lineWidth;
    default:
      return rect.x;
  }
}

// Returns the block's top edge. In the middle of a rect 100 high, a block of 40 has its top at 70,
// leaving 30 above and below. A block that is too tall overflows downwards from an upper anchor,
// upwards from a lower one and both ways from the middle.
float BlockTop(TextAnchor anchor, const Rect& rect, float blockHeight) {
  switch (anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return rect.y + (rect.height + blockHeight) * 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return rect.y + blockHeight;
    default:
      return rect.yMax();
  }
}

GlyphBitmap EmojiBitmap(EmojiRenderer& emoji, const std::u32string& sequence, int cell, int descent) {
  RgbaImage image = emoji.Render(sequence, cell);
  GlyphBitmap bitmap;
  bitmap.width = image.width;
  bitmap.height = image.height;
  bitmap.rgba = std::move(image.rgba);
  bitmap.bearingX = 0;
  // With cell 19 and descent -4 the top is 15 above the baseline, so the bottom is at 15 - 19 =
  // -4.
  bitmap.bearingY = cell + descent;  // bottom edge on the descender line
  bitmap.advance = cell;
  bitmap.color = true;
  return bitmap;
}

// Holds references only, so the font, atlas, emoji renderer and block must outlive it.
class QuadWriter {
 public:
  QuadWriter(Font& font, GlyphAtlas& atlas, EmojiRenderer& emoji, const Block& block)
      : font_(font),
        atlas_(atlas),
        emoji_(emoji),
        block_(block),
        emojiCell_(EmojiCellSize(font, block.pixelSize)) {}

  void WriteLine(const std::vector<RunItem>& items, const TextLine& line, float left, float baseline,
                 std::vector<TextQuad>& out) {
    float pen = left;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const RunItem& item = items[i];
      // Skipped for the first item of a line, whose left neighbour is on the line before.
      if (i > line.begin) pen += item.kerning;
      if (const AtlasGlyph* glyph = GlyphFor(item); glyph && glyph->Visible()) {
        // The rect starts at its bottom edge while bearingY measures the top: baseline 50, bearing
        // 12 and height 15 put the bottom at 47.
        Rect position{pen + glyph->bearingX, baseline + glyph->bearingY - glyph->pixels.height,
                      static_cast<float>(glyph->pixels.width), static_cast<float>(glyph->pixels.height)};
        out.push_back(TextQuad{position, glyph->uv, glyph->page, glyph->color});
      }
      // Also runs for blanks and items without a glyph, so spaces keep their width.
      pen += item.advance;
    }
  }

 private:
  // Looks the glyph up before building a render callback: nearly every glyph of a frame's
  // text is already in the atlas.
  const AtlasGlyph* GlyphFor(const RunItem& item) {
    int size = block_.pixelSize;
    if (item.kind == RunItemKind::Glyph) {
      GlyphKey key{font_.Id(), size, item.text};
      if (const AtlasGlyph* known = atlas_.Find(key)) return known;
      // Capturing by reference works because Acquire calls the callback before it returns and does
      // not keep it.
      return &atlas_.Acquire(key, [&] { return font_.RenderGlyph(item.text.front(), size); });
    }
    if (item.kind == RunItemKind::Emoji && emojiCell_ > 0) {
      // Keyed by the cell size, which is the size the picture is rendered at, not by the font's
      // pixel size.
      GlyphKey key{emoji_.Id(), emojiCell_, item.text};
      if (const AtlasGlyph* known = atlas_.Find(key)) return known;
      return &atlas_.Acquire(key, [&] { return EmojiBitmap(emoji_, item.text, emojiCell_, block_.descent); });
    }
    return nullptr;
  }

  Font& font_;
  GlyphAtlas& atlas_;
  EmojiRenderer& emoji_;
  const Block& block_;
  int emojiCell_;
};

}  // namespace

TextLayout LayoutText(std::string_view utf8, Font& font, GlyphAtlas& atlas, const TextSettings& settings,
                      EmojiRenderer& emoji) {
  TextLayout layout;
  std::vector<RunItem> items = ResolveRun(DecodeUtf8(utf8), font, emoji);
  int size = settings.bestFit ? BestFitSize(items, font, settings) : std::max(1, settings.fontSize);
  layout.fontSize = size;

  Block unwrapped = Arrange(items, font, size, 0, settings.lineSpacing);
  Block block = Arrange(items, font, size, WrapWidth(settings), settings.lineSpacing);
  std::size_t lineCount = block.breaks.lines.size();
  // The width is what the text would take without wrapping, the height what it takes wrapped,
  // counting lines that truncation drops below.
  layout.preferredSize = Vec2{static_cast<float>(unwrapped.WidestLine()), block.Height(lineCount)};

  // Lines are dropped from the end until the rest fits, possibly all of them: at 19 for the first
  // line and 22 per step, a rect 45 high keeps two of three lines (41).
  std::size_t shown = lineCount;
  if (settings.verticalOverflow == VerticalOverflow::Truncate)
    while (shown > 0 && block.Height(shown) > settings.rect.height + kFitTolerance) --shown;
  layout.lineCount = static_cast<int>(shown);
  layout.truncated = shown < lineCount;

  // Aligned by the lines shown, so truncated text is still centred or seated at the bottom.
  float top = BlockTop(settings.alignment, settings.rect, block.Height(shown));
  QuadWriter writer(font, atlas, emoji, block);
  for (std::size_t i = 0; i < shown; ++i) {
    const TextLine& line = block.breaks.lines[i];
    // Baselines run downwards: top 100, ascent 15 and step 22 give 85, 63 and 41.
    float baseline = top - block.ascent - block.lineStep * static_cast<float>(i);
    writer.WriteLine(items, line, HorizontalOffset(settings.alignment, settings.rect, line.width), baseline,
                     layout.quads);
  }
  return layout;
}

// Measures without wrapping at normal line spacing and touches no atlas, so nothing is rendered.
// Sizes below 1 are measured at 1.
Vec2 MeasureText(std::string_view utf8, Font& font, int pixelSize, EmojiRenderer& emoji) {
  std::vector<RunItem> items = ResolveRun(DecodeUtf8(utf8), font, emoji);
  Block block = Arrange(items, font, std::max(1, pixelSize), 0, 1.0f);
  return Vec2{static_cast<float>(block.WidestLine()), block.Height(block.breaks.lines.size())};
}

}  // namespace engine::text
