// The headless runner's script language (QA scripts, bug reports).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLog.h"
#include "engine/testing/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietLogs();
  auto commands = engine::testing::ParseScript(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& c : commands)
    if (c.seconds < 0) __builtin_trap();  // a wait or a glide never runs backwards
  return 0;
}
