#pragma once
// Text split into what gets drawn: letters of the interface font, colour emoji, spaces
// (where lines may break) and line breaks. Which face draws what does not depend on the
// size, so best fit resolves once and measures many times.
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

class Font;
class EmojiRenderer;

enum class RunItemKind { Glyph, Emoji, Space, Newline };

struct RunItem {
  RunItemKind kind = RunItemKind::Glyph;
  std::u32string text;  // one codepoint, or a whole sequence for an emoji
  int advance = 0;      // pixels at the measured size
  int kerning = 0;      // pen adjustment against the item before, when both are letters
};

// Letters the font lacks go to the emoji font when it has them, else become U+FFFD (or "?").
// Emoji-style codepoints and sequences go to the emoji font first. Control characters other
// than line breaks are dropped; "\r\n" and a lone "\r" count as one line break.
std::vector<RunItem> ResolveRun(std::u32string_view codepoints, Font& font, EmojiRenderer& emoji);

// Fills in advances and kerning at a pixel size.
void MeasureRun(std::vector<RunItem>& items, Font& font, int pixelSize);

// Emoji inside text are squares spanning the font's whole line height, descender to ascender.
int EmojiCellSize(Font& font, int pixelSize);

}  // namespace engine::text
