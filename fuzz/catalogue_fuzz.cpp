// The cross-promotion catalogue and the names of the icons it points at.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLog.h"
#include "app/moreapps/IconFileName.h"
#include "app/moreapps/MoreAppsJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietLogs();
  VedeZerEdodoz::MoreAppsJson doc;
  if (!VedeZerEdodoz::TryParseMoreAppsJson(std::string(reinterpret_cast<const char*>(data), size), doc)) return 0;
  for (const auto& app : doc.moreApps) {
    std::string name = VedeZerEdodoz::IconFileName(app.imageLink);
    // A name that passes must stay inside the icon folder.
    if (VedeZerEdodoz::IsSafeIconName(name) && (name.find('/') != std::string::npos || name == ".." || name.empty()))
      __builtin_trap();
  }
  return 0;
}
