#include "engine/text/TextRun.h"

#include <initializer_list>

#include "engine/text/EmojiRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextClusters.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

constexpr int kSpacesPerTab = 4;

// U+00A0 is not listed, so a no-break space is resolved like a letter and gives no place to break
// a line.
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters that have no look of their own: C0/C1 controls, zero width space, byte order mark.
bool IsInvisibleControl(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x200B || c == 0xFEFF;
}

// Runs before clustering so that later steps need to know only '\n': "\r\n\r" becomes two line
// breaks.
std::u32string NormaliseLineBreaks(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\r') {
      out.push_back(U'\n');
      if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Collects the items of one run in text order. It holds references, so the font and the emoji
// renderer must outlive it.
class Resolver {
 public:
  Resolver(Font& font, EmojiRenderer& emoji) : font_(font), emoji_(emoji) {}

  void AddCluster(std::u32string_view cluster, const TextCluster& info) {
    char32_t first = cluster.front();
    if (first == U'\n') return Add(RunItemKind::Newline, U"\n");
    if (IsBreakingSpace(first)) return Add(RunItemKind::Space, std::u32string(1, first));
    // Must come after the newline and space tests: '\n' and '\t' are below 0x20 too and would be
    // dropped here.
    if (IsInvisibleControl(first)) return;
    if (info.prefersEmoji && emoji_.Has(cluster)) return Add(RunItemKind::Emoji, std::u32string(cluster));
    // The sequence as a whole is unknown: draw its parts, leaving out the joiners and
    // selectors that only mean something inside a sequence.
    for (std::size_t i = 0; i < cluster.size(); ++i) {
      // With an unknown "thumbs up, medium skin" only the thumb is drawn. The first codepoint is
      // kept even when it is a sequence part itself.
      if (i > 0 && IsEmojiSequencePart(cluster[i])) continue;
      AddSingle(cluster[i], info.prefersText);
    }
  }

  std::vector<RunItem> Take() { return std::move(items_); }

 private:
  void Add(RunItemKind kind, std::u32string text) {
    RunItem item;
    item.kind = kind;
    item.text = std::move(text);
    items_.push_back(std::move(item));
  }

  void AddSingle(char32_t c, bool prefersText) {
    std::u32string one(1, c);
    if (HasEmojiPresentation(c) && !prefersText && emoji_.Has(one)) return Add(RunItemKind::Emoji, one);
    if (font_.HasGlyph(c)) return Add(RunItemKind::Glyph, one);
    if (emoji_.Has(one)) return Add(RunItemKind::Emoji, one);
    for (char32_t stand_in : {kReplacementCharacter, U'?'})
      if (font_.HasGlyph(stand_in)) return Add(RunItemKind::Glyph, std::u32string(1, stand_in));
  }

  Font& font_;
  EmojiRenderer& emoji_;
  std::vector<RunItem> items_;
};

}  // namespace

std::vector<RunItem> ResolveRun(std::u32string_view codepoints, Font& font, EmojiRenderer& emoji) {
  std::u32string text = NormaliseLineBreaks(codepoints);
  Resolver resolver(font, emoji);
  for (const TextCluster& cluster : SplitClusters(text))
    resolver.AddCluster(std::u32string_view(text).substr(cluster.begin, cluster.length), cluster);
  return resolver.Take();
}

void MeasureRun(std::vector<RunItem>& items, Font& font, int pixelSize) {
  int emojiCell = EmojiCellSize(font, pixelSize);
  for (std::size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    item.kerning = 0;
    switch (item.kind) {
      case RunItemKind::Glyph:
        item.advance = font.Advance(item.text.front(), pixelSize);
        // Only two letters in a row are kerned; a space, emoji or newline between them leaves
        // kerning at 0.
        if (i > 0 && items[i - 1].kind == RunItemKind::Glyph)
          item.kerning = font.Kerning(items[i - 1].text.front(), item.text.front(), pixelSize);
        break;
      case RunItemKind::Emoji:
        item.advance = emojiCell;
        break;
      case RunItemKind::Space:
        // A tab is a fixed four spaces wide wherever it stands, not a jump to a tab stop. U+3000
        // gets the advance of a plain space.
        item.advance = font.Advance(U' ', pixelSize) * (item.text.front() == U'\t' ? kSpacesPerTab : 1);
        break;
      case RunItemKind::Newline:
        item.advance = 0;
        break;
    }
  }
}

int EmojiCellSize(Font& font, int pixelSize) { return font.Height(pixelSize); }

}  // namespace engine::text
