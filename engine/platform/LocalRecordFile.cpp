/*
 * Each write creates the parent folder if needed, then opens, writes and flushes within the one
 * call, keeping no stream open in between. Failures come back only as false.
 */
#include "engine/platform/LocalRecordFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace engine::platform {

namespace {
// Silent on purpose: the crash reporter appends while the log holds its lock.
bool MakeParent(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path parent = file.parent_path();
  if (parent.empty()) return true;
  std::filesystem::create_directories(parent, ec);
  // Decides by the folder's presence rather than by create_directories' result, which is also
  // false when the folder already existed.
  return std::filesystem::is_directory(parent, ec);
}
}  // namespace

bool AppendLine(const std::filesystem::path& file, std::string_view line) {
  if (!MakeParent(file)) return false;
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line << '\n';
  // Flushing before the state is tested brings out errors that buffering would hide until the
  // destructor; a failed open also shows up as false.
  out.flush();
  return static_cast<bool>(out);
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view text) {
  if (!MakeParent(file)) return false;
  std::ofstream out(file, std::ios::trunc | std::ios::binary);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

std::string UtcTimestamp() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  // The remainder is the part below one second: 1714566896789 gives 789, and %03d pads 7 to "007".
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  // Fills a local struct, so threads writing records at once do not share gmtime's static one.
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char withMillis[48];
  std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", text, static_cast<int>(millis));
  return withMillis;
}

}  // namespace engine::platform
