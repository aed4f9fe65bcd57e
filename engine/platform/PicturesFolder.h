#pragma once
// Finds the user's pictures folder the way desktop file managers do.
#include <filesystem>
#include <string_view>

namespace engine::platform {

// $XDG_PICTURES_DIR, else the entry in user-dirs.dirs (under $XDG_CONFIG_HOME or ~/.config),
// else ~/Pictures.
std::filesystem::path FindPicturesFolder();

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text with $HOME expanded; empty when the
// entry is missing or is neither absolute nor under $HOME.
std::filesystem::path ParseUserDirsPictures(std::string_view text, const std::filesystem::path& home);

}  // namespace engine::platform
