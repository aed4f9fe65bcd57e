#pragma once
// Small file helpers for the bake.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content::bake {

bool WriteFileBytes(const std::string& file, std::span<const std::uint8_t> bytes, std::string& error);
bool WriteFileText(const std::string& file, std::string_view text, std::string& error);
// Empty when the file is missing or unreadable.
std::vector<std::uint8_t> ReadFileBytes(const std::string& file);
bool SameFileContents(const std::string& a, const std::string& b);

}  // namespace content::bake
