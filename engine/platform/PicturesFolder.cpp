/*
 * Tries three sources in order and takes the first that gives a usable path: the environment, the
 * user-dirs.dirs file, then "Pictures" under home. Environment value and file entry both pass
 * through ExpandHome, where an empty path means unusable and sends the search on to the next
 * source. Whether the folder exists is not checked here.
 */
#include "engine/platform/PicturesFolder.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/HomeFolder.h"

namespace engine::platform {
namespace fs = std::filesystem;

namespace {

fs::path ExpandHome(std::string value, const fs::path& home) {
  if (value.rfind("$HOME", 0) == 0) {
    std::string rest = value.substr(5);
    if (!rest.empty() && rest[0] != '/') return {};  // "$HOMEWORK" is not home
    while (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
    // Joining with an absolute path would discard home, so the slashes had to go first:
    // "$HOME/Art" leaves "Art" and gives home / "Art".
    return rest.empty() ? home : home / rest;
  }
  fs::path path(value);
  return path.is_absolute() ? path : fs::path();
}

// A file that cannot be opened reads as empty text, which the parser treats as having no entry.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

fs::path ParseUserDirsPictures(std::string_view text, const fs::path& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  std::istringstream lines{std::string(text)};
  std::string line;
  fs::path found;
  while (std::getline(lines, line)) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(start + kKey.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
      value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    found = ExpandHome(value, home);  // the last entry wins, as in a shell
  }
  return found;
}

fs::path FindPicturesFolder() {
  fs::path home = HomeFolder();
  std::string fromEnv = EnvironmentValue("XDG_PICTURES_DIR");
  if (!fromEnv.empty()) {
    fs::path expanded = ExpandHome(fromEnv, home);
    if (!expanded.empty()) return expanded;
  }
  fs::path config = EnvironmentValue("XDG_CONFIG_HOME");
  // A relative $XDG_CONFIG_HOME is treated as if it were unset.
  if (config.empty() || config.is_relative()) config = home / ".config";
  fs::path fromFile = ParseUserDirsPictures(ReadFile(config / "user-dirs.dirs"), home);
  return fromFile.empty() ? home / "Pictures" : fromFile;
}

}  // namespace engine::platform
