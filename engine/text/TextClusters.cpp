/*
 * Groups codepoints into clusters in one pass from left to right and marks whether each wants the
 * colour picture or plain text. A cluster starts with one codepoint, or a pair of regional
 * indicators, and then grows over joiners, selectors, skin tones, keycap marks and tags. Clusters
 * follow each other without gaps or overlap, so begin and length slice the same string they were
 * made from.
 */
#include "engine/text/TextClusters.h"

namespace engine::text {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool IsSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool IsTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }

struct Range {
  char32_t first, last;
};

// Emoji_Presentation=Yes below U+1F000 (Unicode 15 emoji-data.txt).
constexpr Range kBmpEmoji[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}};

}  // namespace

bool HasEmojiPresentation(char32_t c) {
  // Regional indicators lie inside this range, so flags prefer the emoji font without a case of
  // their own.
  if (c >= 0x1F000 && c <= 0x1FAFF) return true;
  for (const Range& r : kBmpEmoji)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

bool IsEmojiSequencePart(char32_t c) {
  return c == kZeroWidthJoiner || c == kTextSelector || c == kEmojiSelector || c == kKeycap ||
         IsSkinTone(c) || IsTag(c);
}

std::vector<TextCluster> SplitClusters(std::u32string_view text) {
  std::vector<TextCluster> clusters;
  std::size_t i = 0;
  while (i < text.size()) {
    TextCluster cluster{i, 1, HasEmojiPresentation(text[i]), false};
    std::size_t end = i + 1;
    // Indicators pair from the left, two at most: four in a row give two flags, and a fifth stays
    // alone.
    if (IsRegionalIndicator(text[i]) && end < text.size() && IsRegionalIndicator(text[end])) ++end;
    while (end < text.size()) {
      char32_t c = text[end];
      if (c == kZeroWidthJoiner) {
        // A joiner that ends the text steps by one only, which keeps end within the string.
        end += end + 1 < text.size() ? 2 : 1;  // the joiner binds the next codepoint too
        cluster.prefersEmoji = true;
      } else if (c == kTextSelector) {
        cluster.prefersText = true;
        ++end;
      } else if (c == kEmojiSelector || c == kKeycap || IsSkinTone(c) || IsTag(c)) {
        cluster.prefersEmoji = true;
        ++end;
      } else {
        break;
      }
    }
    // Decided after the loop so that U+FE0E wins wherever it stands in the cluster.
    if (cluster.prefersText) cluster.prefersEmoji = false;
    cluster.length = end - i;
    clusters.push_back(cluster);
    i = end;
  }
  return clusters;
}

}  // namespace engine::text
