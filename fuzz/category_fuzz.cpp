// The selection screen's category documents ("Category.json").
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLog.h"
#include "app/shell/CategoryButtons.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietLogs();
  CategoryButtons doc = CategoryButtons::FromJson(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& entry : doc.categoryButtons)
    if (entry.categoryName.size() > size) __builtin_trap();  // a name can only come from the input
  return 0;
}
