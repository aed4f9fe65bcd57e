/*
 * Cuts an icon's file name out of its address and checks that it is a plain name with no path in
 * it.
 */
#include "app/moreapps/IconFileName.h"

#include "engine/core/Log.h"

namespace VedeZerEdodoz {

std::string IconFileName(const std::string& address) {
  auto slash = address.rfind('/');
  // An address ending in a slash gives an empty name, which IsSafeIconName refuses.
  return slash == std::string::npos ? address : address.substr(slash + 1);
}

bool IsSafeIconName(const std::string& name) {
  bool safe = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
              name.find('\\') == std::string::npos;
  // Read as unsigned so that UTF-8 bytes from 0x80 up don't turn negative and count as control
  // characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) safe = false;
  if (!safe)
    engine::Log::Warning("More apps: refused the icon name \"" + name +
                         "\"; it must name a file in MoreApps/");
  return safe;
}

}  // namespace VedeZerEdodoz
