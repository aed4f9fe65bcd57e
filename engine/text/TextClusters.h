#pragma once
// Splits codepoints into the units text is drawn in. Letters are one codepoint each; an
// emoji may be several (a flag is two regional indicators, "thumbs up, medium skin" a base
// and a modifier, a family a chain joined by ZERO WIDTH JOINER), and must reach the emoji
// font whole so it comes out as one picture.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::text {

struct TextCluster {
  std::size_t begin = 0;      // index of the first codepoint
  std::size_t length = 1;     // codepoints in the cluster
  bool prefersEmoji = false;  // drawn as a colour emoji when the emoji font has it
  bool prefersText = false;   // U+FE0E asked for the plain text form
};

std::vector<TextCluster> SplitClusters(std::u32string_view codepoints);

// Codepoints whose default look is the colour picture (Unicode's Emoji_Presentation, with the
// supplementary emoji planes taken whole).
bool HasEmojiPresentation(char32_t codepoint);
// Variation selectors, joiners, skin tones, keycap marks and tags: parts of a sequence that
// mean nothing drawn alone in a text face.
bool IsEmojiSequencePart(char32_t codepoint);

}  // namespace engine::text
