#include "engine/platform/HttpAddress.h"

#include <cctype>
#include <string>

namespace engine::platform {

bool IsHttpAddress(std::string_view url) {
  auto colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

}  // namespace engine::platform
