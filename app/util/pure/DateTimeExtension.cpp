/*
 * Converts between time points and whole unix seconds, given as a number or as text. Text passes
 * through ParseWhole and a range test before it reaches the numeric FromUnixTime, so both routes
 * share one conversion. kMostSeconds and kLeastSeconds keep that conversion from overflowing the
 * clock's finer ticks: the numeric overload clamps at them, the text overload falls back to the
 * default.
 */
#include "app/util/pure/DateTimeExtension.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace Library::Extensions {
namespace {

using Seconds = std::chrono::seconds;

// The span a DateTime can hold, in whole seconds.
const std::int64_t kMostSeconds = std::chrono::duration_cast<Seconds>(DateTime::duration::max()).count();
const std::int64_t kLeastSeconds = std::chrono::duration_cast<Seconds>(DateTime::duration::min()).count();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::int64_t> ParseWhole(std::string_view text) {
  text = Trim(text);
  const bool plus = !text.empty() && text.front() == '+';
  // std::from_chars accepts a leading minus but not a plus, so the plus is taken off by hand.
  if (plus) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  const bool digit = text.front() >= '0' && text.front() <= '9';
  // After a plus a digit must follow; otherwise "+-5" would be read as -5.
  if (!digit && (plus || text.front() != '-')) return std::nullopt;  // one sign at most
  std::int64_t value = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must consume the whole text, or "12abc" would pass as 12; a number too big for 64 bits
  // shows up in err.
  if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::int64_t DateTimeExtension::ToUnixTime(DateTime dateTime) {
  return std::chrono::duration_cast<Seconds>(dateTime - Epoch()).count();
}

DateTime DateTimeExtension::FromUnixTime(std::int64_t unixTime) {
  if (unixTime >= kMostSeconds) return DateTime::max();
  if (unixTime <= kLeastSeconds) return DateTime::min();
  return Epoch() + std::chrono::duration_cast<DateTime::duration>(Seconds(unixTime));
}

DateTime DateTimeExtension::FromUnixTime(std::string_view unixTime, DateTime defaultTime) {
  std::optional<std::int64_t> seconds = ParseWhole(unixTime);
  // The limits themselves are refused here, while the numeric overload maps them to the ends.
  if (!seconds || *seconds >= kMostSeconds || *seconds <= kLeastSeconds) {
    engine::Log::Warning("DateTimeExtension: \"" + std::string(unixTime) +
                         "\" is not a unix time in seconds; using the default time");
    return defaultTime;
  }
  return FromUnixTime(*seconds);
}

}  // namespace Library::Extensions
