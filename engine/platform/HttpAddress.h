#pragma once
// Which addresses the HTTP client agrees to fetch.
#include <string_view>

namespace engine::platform {

// True for http:// and https:// addresses (scheme in any case).
bool IsHttpAddress(std::string_view url);

}  // namespace engine::platform
