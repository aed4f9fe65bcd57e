/*
 * Splits codepoint strings into clusters and checks their lengths, that they follow each other
 * without gap or overlap, and whether the first one asks for emoji drawing.
 */
#include <gtest/gtest.h>

#include "engine/text/TextClusters.h"

namespace engine::text {
namespace {

struct ClusterCase {
  const char* name;
  std::u32string text;
  std::vector<std::size_t> lengths;  // codepoints per cluster
  bool firstPrefersEmoji;
};

class TextClustersTest : public ::testing::TestWithParam<ClusterCase> {};

TEST_P(TextClustersTest, KeepsEmojiSequencesWhole) {
  std::vector<TextCluster> clusters = SplitClusters(GetParam().text);
  std::vector<std::size_t> lengths;
  std::size_t next = 0;
  for (const TextCluster& c : clusters) {
    EXPECT_EQ(c.begin, next) << "clusters must tile the text";
    next = c.begin + c.length;
    lengths.push_back(c.length);
  }
  EXPECT_EQ(lengths, GetParam().lengths);
  // Must be fatal, since front() on an empty vector is undefined.
  ASSERT_FALSE(clusters.empty());
  EXPECT_EQ(clusters.front().prefersEmoji, GetParam().firstPrefersEmoji);
}

// Four regional indicators pair up into two flags, and the joiner ties bear, snowflake and
// selector into one cluster of four. A text selector still belongs to the heart's cluster but
// turns the emoji preference off.
INSTANTIATE_TEST_SUITE_P(
    Table, TextClustersTest,
    ::testing::Values(ClusterCase{"Letters", U"ab", {1, 1}, false},
                      ClusterCase{"Dog", U"\U0001F436a", {1, 1}, true},
                      ClusterCase{"HeartWithSelector", U"\u2764\uFE0F", {2}, true},
                      ClusterCase{"HeartAsText", U"\u2764\uFE0E", {2}, false},
                      ClusterCase{"TwoFlags", U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", {2, 2}, true},
                      ClusterCase{"SkinTone", U"\U0001F44D\U0001F3FD!", {2, 1}, true},
                      ClusterCase{"Keycap", U"1\uFE0F\u20E3", {3}, true},
                      ClusterCase{"PolarBear", U"\U0001F43B\u200D\u2744\uFE0F", {4}, true},
                      ClusterCase{"StarIsEmojiByDefault", U"\u2B50", {1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::text
