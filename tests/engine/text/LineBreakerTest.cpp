/*
 * Feeds BreakLines hand-made items of fixed width, so the expected lines and widths can be worked
 * out without a font. Each table row goes through Items, and the returned index ranges are turned
 * back into strings for comparison. A separate test covers kerning at a break.
 */
#include <gtest/gtest.h>

#include "engine/text/LineBreaker.h"

namespace engine::text {
namespace {

constexpr int kAdvance = 10;  // every letter and space is 10 px wide

std::vector<RunItem> Items(const std::string& text) {
  std::vector<RunItem> items;
  for (char c : text) {
    RunItem item;
    item.kind = c == '\n' ? RunItemKind::Newline : c == ' ' ? RunItemKind::Space : RunItemKind::Glyph;
    item.text = std::u32string(1, static_cast<char32_t>(c));
    item.advance = c == '\n' ? 0 : kAdvance;
    items.push_back(item);
  }
  return items;
}

struct BreakCase {
  const char* name;
  const char* text;
  int maxWidth;
  std::vector<std::string> lines;  // the items of each line
  std::vector<int> widths;
  bool splitWord;
};

class LineBreakerTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerTest, BreaksWhereExpected) {
  const BreakCase& c = GetParam();
  std::vector<RunItem> items = Items(c.text);
  LineBreaks breaks = BreakLines(items, c.maxWidth);
  std::vector<std::string> lines;
  std::vector<int> widths;
  for (const TextLine& line : breaks.lines) {
    std::string s;
    // A line is a half-open range of item indices, so begin equal to end is an empty line.
    for (std::size_t i = line.begin; i < line.end; ++i) s += static_cast<char>(items[i].text.front());
    lines.push_back(s);
    widths.push_back(line.width);
  }
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(widths, c.widths);
  EXPECT_EQ(breaks.splitWord, c.splitWord);
}

// In LongWordCut, 25 px holds two letters, giving 20, 20 and 10; " bb" would bring the last piece
// to 40, so it moves down. A trailing space stays in the line's range but not in its width, and a
// maximum of 0 means no limit.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreakerTest,
    ::testing::Values(
        BreakCase{"Empty", "", 50, {}, {}, false},
        BreakCase{"ExactFitStays", "aa bbbb", 70, {"aa bbbb"}, {70}, false},
        BreakCase{"WordMovesWhole", "aa bbbb", 50, {"aa", "bbbb"}, {20, 40}, false},
        BreakCase{"SpacesAtBreakVanish", "a   b", 15, {"a", "b"}, {10, 10}, false},
        BreakCase{"IndentKept", "  a", 100, {"  a"}, {30}, false},
        BreakCase{"LongWordCut", "aaaaa bb", 25, {"aa", "aa", "a", "bb"}, {20, 20, 10, 20}, true},
        BreakCase{"TrailingSpaceNotCounted", "ab \ncd", 100, {"ab ", "cd"}, {20, 20}, false},
        BreakCase{"TrailingNewlineOpensALine", "a\n", 100, {"a", ""}, {10, 0}, false},
        BreakCase{"NoLimitOnlyNewlines", "aaaa bbbb\ncc", 0, {"aaaa bbbb", "cc"}, {90, 20}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreakerKerningTest, KerningDoesNotCarryAcrossABreak) {
  std::vector<RunItem> items = Items("ab cd");
  // Unbroken, the text would take 10 + 4 * 7 = 38 px, over the limit of 30.
  for (RunItem& item : items) item.kerning = -3;
  LineBreaks breaks = BreakLines(items, 30);
  ASSERT_EQ(breaks.lines.size(), 2u);
  EXPECT_EQ(breaks.lines[0].width, 17);  // a, b-3
  EXPECT_EQ(breaks.lines[1].width, 17);  // c starts the line unkerned
}

}  // namespace
}  // namespace engine::text
