/*
 * Resolves font file names to full paths by testing folders in order, the bundled one first when
 * it is set. Find searches for one name, and the default and emoji lookups feed it fixed
 * candidates. Paths are not cached, so a bundled folder affects only lookups made after it is set.
 */
#include "engine/text/FontLocator.h"

#include <filesystem>
#include <system_error>

namespace engine::text {
namespace {

bool IsFile(const std::string& path) {
  // The error_code overload reports an unreadable or missing path as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontLocator::FontLocator()
    : systemFolders_{"/usr/share/fonts/truetype/dejavu",
                     "/usr/share/fonts/truetype/noto",
                     "/usr/share/fonts/dejavu",
                     "/usr/share/fonts/noto",
                     "/usr/share/fonts/TTF",
                     "/usr/share/fonts/truetype/freefont",
                     "/usr/share/fonts/truetype/liberation",
                     "/usr/local/share/fonts",
                     "/Library/Fonts",
                     "/System/Library/Fonts"} {}

FontLocator& FontLocator::Shared() {
  static FontLocator locator;
  return locator;
}

// The folder is not checked here; an empty string turns the bundled search off.
void FontLocator::SetBundledFolder(std::string folder) { bundled_ = std::move(folder); }

std::string FontLocator::Find(std::string_view fileName) const {
  if (fileName.empty()) return {};
  if (!bundled_.empty()) {
    std::string path = bundled_ + "/" + std::string(fileName);
    if (IsFile(path)) return path;
  }
  for (const std::string& folder : systemFolders_) {
    std::string path = folder + "/" + std::string(fileName);
    if (IsFile(path)) return path;
  }
  return {};
}

std::string FontLocator::DefaultFont(FontStyle style) const {
  static const char* const kRegular[] = {"DejaVuSans.ttf", "FreeSans.ttf", "LiberationSans-Regular.ttf"};
  static const char* const kBold[] = {"DejaVuSans-Bold.ttf", "FreeSansBold.ttf", "LiberationSans-Bold.ttf"};
  // Names outrank folders: DejaVuSans.ttf in the last system folder is chosen before a bundled
  // FreeSans.ttf.
  for (const char* name : style == FontStyle::Bold ? kBold : kRegular) {
    std::string path = Find(name);
    if (!path.empty()) return path;
  }
  // A bold face is a nicety; the regular one still shows the words.
  return style == FontStyle::Bold ? DefaultFont(FontStyle::Regular) : std::string{};
}

std::string FontLocator::EmojiFont() const { return Find("NotoColorEmoji.ttf"); }

}  // namespace engine::text
