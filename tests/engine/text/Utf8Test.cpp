/*
 * Checks UTF-8 decoding against a table of valid and ill-formed byte strings, then encoding by a
 * round trip and by values that UTF-8 cannot hold. Bad input is expected to give replacement
 * characters in place, with the valid text around it kept.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct DecodeCase {
  const char* name;
  // Built from a plain literal, so a zero byte in a table entry would end the string there.
  std::string bytes;
  std::u32string expected;
};

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// How many replacements appear depends on how far a sequence was still valid. F0 9F 90 at the end
// is a correct start cut short and gives one, while ED A0 80 gives three because A0 may not follow
// ED.
TEST_P(Utf8DecodeTest, DecodesToExpectedCodepoints) {
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// Ill-formed input gives one U+FFFD per maximal ill-formed subpart, the count browsers show.
INSTANTIATE_TEST_SUITE_P(Table, Utf8DecodeTest,
                         ::testing::Values(DecodeCase{"Empty", "", U""},
                                           DecodeCase{"Ascii", "Hi 5!", U"Hi 5!"},
                                           DecodeCase{"TwoBytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                                           DecodeCase{"ThreeBytes", "\xE2\x82\xAC", U"\u20AC"},
                                           DecodeCase{"FourByteEmoji", "\xF0\x9F\x90\xB6!", U"\U0001F436!"},
                                           DecodeCase{"LoneContinuation", "a\x80z", {U'a', R, U'z'}},
                                           DecodeCase{"InvalidLead", "\xFF\xF5", {R, R}},
                                           DecodeCase{"TruncatedThenAscii",
                                                      "\xE2\x82"
                                                      "A",
                                                      {R, U'A'}},
                                           DecodeCase{"TruncatedAtEnd", "a\xF0\x9F\x90", {U'a', R}},
                                           DecodeCase{"Overlong", "\xC0\xAF\xE0\x80\xAF", {R, R, R, R, R}},
                                           DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                                           DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", {R, R, R, R}},
                                           DecodeCase{"LargestCodepoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8EncodeTest, RoundTripsAndReplacesWhatCannotBeEncoded) {
  // Holds one character each of one, two, three and four bytes.
  std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xB6";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // D800 is a surrogate and 110000 is one past the last codepoint, so each becomes the three bytes
  // of U+FFFD.
  EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine::text
