/*
 * Tests the conversion between points in time and whole Unix seconds, both as numbers and as text.
 * Numbers too large for a DateTime are clamped, while text that cannot be used gives the caller's
 * default and one warning. CapturedLog watches the warnings in the text tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "app/util/pure/DateTimeExtension.h"
#include "tests/app/util/pure/CapturedLog.h"

namespace Library::Extensions {
namespace {

using namespace std::chrono_literals;
static_assert(std::is_same_v<Kavu::GameUtils::DateTimeExtension, DateTimeExtension>);

TEST(DateTimeExtension, ToUnixTimeDropsTheFraction) {
  const DateTime epoch = DateTimeExtension::Epoch();
  EXPECT_EQ(DateTimeExtension::ToUnixTime(epoch), 0);
  EXPECT_EQ(DateTimeExtension::ToUnixTime(epoch + 1900ms), 1);
  EXPECT_EQ(DateTimeExtension::ToUnixTime(epoch + 999ms), 0);
  // -1.9 s becomes -1; rounding down would give -2.
  EXPECT_EQ(DateTimeExtension::ToUnixTime(epoch - 1900ms), -1);  // towards zero, not down
  // 2024-01-01 00:00:00 UTC, a known calendar point: the epoch is the UTC one.
  EXPECT_EQ(DateTimeExtension::ToUnixTime(std::chrono::sys_days{std::chrono::year{2024} / 1 / 1}),
            1704067200);
}

TEST(DateTimeExtension, FromUnixTimeRoundTrips) {
  // The list includes a time before the epoch and one beyond the range of a signed 32-bit integer.
  for (std::int64_t s : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-86400}, std::int64_t{1704067200},
                         std::int64_t{4102444800}})
    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTimeExtension::FromUnixTime(s)), s);
  // 2^62 seconds is more than a DateTime can hold, so the result stops at the largest one.
  EXPECT_EQ(DateTimeExtension::FromUnixTime(std::int64_t{1} << 62), DateTime::max());
}

TEST(DateTimeExtension, ReadsWholeSecondsFromText) {
  // Seven seconds is not among the expected results, so falling back by mistake would be noticed.
  const DateTime fallback = DateTimeExtension::FromUnixTime(7);
  wendrix_test::CapturedLog log;
  // Whitespace around the number and a single leading sign are accepted.
  for (auto [text, seconds] : {std::pair{"1704067200", 1704067200LL}, std::pair{" 42\n", 42LL},
                               std::pair{"+42", 42LL}, std::pair{"-42", -42LL}, std::pair{"0", 0LL}})
    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTimeExtension::FromUnixTime(text, fallback)), seconds)
        << text;
  EXPECT_TRUE(log.warnings.empty());
}

class BadUnixTimeText : public ::testing::TestWithParam<const char*> {};

TEST_P(BadUnixTimeText, GivesTheDefaultAndLogsOnce) {
  const DateTime fallback = DateTimeExtension::FromUnixTime(1234);
  wendrix_test::CapturedLog log;
  EXPECT_EQ(DateTimeExtension::FromUnixTime(GetParam(), fallback), fallback);
  ASSERT_EQ(log.warnings.size(), 1u);
  // The warning must quote the text exactly as given, so even blank input can be recognised in the
  // log.
  EXPECT_NE(log.warnings[0].find(std::string("\"") + GetParam() + "\""), std::string::npos)
      << log.warnings[0];
}

// The inputs cover blanks, trailing letters, fractions, doubled signs and inner spaces. The last
// one parses as a number, yet text takes the default here where the numeric overload would clamp.
INSTANTIATE_TEST_SUITE_P(DateTime, BadUnixTimeText,
                         ::testing::Values("", "   ", "abc", "12x", "1.5", "+-5", "--5", "1 2",
                                           "99999999999999999999",   // beyond 64 bits
                                           "9223372036854775807"));  // 64-bit, but no DateTime holds it

}  // namespace
}  // namespace Library::Extensions
