#pragma once
// Where font files live. The build may bundle fonts with the assets; otherwise the
// system's font folders are searched (Debian's fonts-dejavu-core and fonts-noto-color-emoji
// first, since those are what the install script puts on every machine).
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class FontStyle { Regular, Bold };

class FontLocator {
 public:
  FontLocator();  // the system folders
  static FontLocator& Shared();

  // Bundled fonts win over the system's: the folder is searched before all others.
  void SetBundledFolder(std::string folder);
  const std::string& BundledFolder() const { return bundled_; }

  // Full path of the first existing file with that name, or "" when none exists.
  std::string Find(std::string_view fileName) const;
  // The interface face for a style: DejaVu Sans, else another common sans face.
  std::string DefaultFont(FontStyle style) const;
  std::string EmojiFont() const;

 private:
  std::string bundled_;
  std::vector<std::string> systemFolders_;
};

}  // namespace engine::text
