#pragma once
// Reads the KEY=value lines of /etc/os-release (shell-style quoting and escapes).
#include <map>
#include <string>
#include <string_view>

namespace engine::platform {

std::map<std::string, std::string> ParseOsRelease(std::string_view text);

}  // namespace engine::platform
