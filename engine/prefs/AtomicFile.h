#pragma once
// Replaces a file so that a reader (or the next launch after a crash or power cut) sees
// either the old bytes or the new ones, never a mix: the bytes go to a temporary file in
// the same folder, are flushed to the disk, and the temporary is renamed over the file.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Creates missing parent folders. On failure returns false with `error` set, leaves the
// old file as it was and removes the temporary.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine
