#pragma once
// Unix time helpers for stored timestamps (last play, next reward). Both utility
// libraries name this class; one implementation serves both.
#include <chrono>
#include <cstdint>
#include <string_view>

namespace Library::Extensions {

using DateTime = std::chrono::system_clock::time_point;

class DateTimeExtension {
 public:
  // 1970-01-01 00:00:00 UTC.
  static DateTime Epoch() { return DateTime{}; }

  // Whole seconds since the epoch; the fraction is dropped (towards zero), so
  // 00:00:01.9 gives 1 and 23:59:58.1 the day before gives -1.
  static std::int64_t ToUnixTime(DateTime dateTime);

  // Times beyond what DateTime can hold (about 292 years either side) are clamped to its ends.
  static DateTime FromUnixTime(std::int64_t unixTime);

  // Reads a whole number of seconds (surrounding spaces and a sign allowed). Anything
  // else, or a time DateTime cannot hold, logs a warning and gives `defaultTime`.
  static DateTime FromUnixTime(std::string_view unixTime, DateTime defaultTime);
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::DateTimeExtension;
}  // namespace Kavu::GameUtils
