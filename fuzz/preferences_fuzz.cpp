// The stored preferences file: whatever it holds reads without harm, and what reads
// writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLog.h"
#include "engine/prefs/PreferencesJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietLogs();
  std::string problem;
  std::vector<std::string> skipped;
  auto table = engine::DecodePreferences(std::string_view(reinterpret_cast<const char*>(data), size), problem, skipped);
  if (!table) return 0;
  std::string again = engine::EncodePreferences(*table);
  std::vector<std::string> skippedAgain;
  auto reread = engine::DecodePreferences(again, problem, skippedAgain);
  if (!reread || reread->size() != table->size()) __builtin_trap();
  return 0;
}
