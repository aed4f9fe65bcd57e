/*
 * Gives tests a private place on disk and two small helpers for whole files.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::platform::testing {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X characters in place to form an unused name, so it needs a
    // writable string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "wendrix-platform-XXXXXX").string();
    _path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, which matters inside
    // a destructor.
    std::filesystem::remove_all(_path, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& child) const { return _path / child; }

 private:
  std::filesystem::path _path;
};

// Binary mode keeps every byte as it is. A file that cannot be opened reads as empty text.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text can be read back right
  // away. Parent folders must already exist.
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace engine::platform::testing
