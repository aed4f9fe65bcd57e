#pragma once
// The on-device logs (analytics, crash reports) are files of one JSON object per line:
// appending never rewrites what is there, and a cut-off last line spoils only itself.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::platform {

// Appends the line and a newline, creating the folder and file when needed. Neither
// function logs; callers say what failed.
bool AppendLine(const std::filesystem::path& file, std::string_view line);

// Replaces the file's contents with the text.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view text);

// The current time as ISO 8601 in UTC with milliseconds: "2024-05-01T12:34:56.789Z".
std::string UtcTimestamp();

}  // namespace engine::platform
