/*
 * Covers saving pictures on the desktop, from the choice of folder to the final file name. The
 * gallery tests write into a temporary folder and look at the files on disk. The name tests and
 * the user-dirs parser test work on plain strings. The last test changes the process environment
 * to check which source of the pictures folder wins, and puts the old values back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/platform/DesktopPhotoGallery.h"
#include "engine/platform/GalleryNames.h"
#include "engine/platform/PicturesFolder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The eight signature bytes are all a gallery checks; the rest stands for the picture.
std::vector<std::uint8_t> Png(std::uint8_t marker) {
  // The ninth byte differs between pictures, so a test can tell which one ended up in a file.
  return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', marker};
}

std::string Bytes(const std::vector<std::uint8_t>& data) { return std::string(data.begin(), data.end()); }

class DesktopPhotoGalleryTest : public ::testing::Test {
 protected:
  // Redirects saving to the temporary folder, so the tests leave the user's own pictures folder
  // alone.
  void SetUp() override { gallery.SetPicturesRoot(root.Path()); }
  TempFolder root;
  DesktopPhotoGallery gallery;
};

TEST_F(DesktopPhotoGalleryTest, SavesIntoTheAlbumAndNeverOverwrites) {
  std::vector<fs::path> paths;
  // Saves three pictures under one name. The first keeps "drawing.png", and the next two get (1)
  // and (2).
  for (std::uint8_t i = 0; i < 3; ++i) {
    PhotoSaveResult result = gallery.SaveImage(Png(i), "Bramlet Paint", "drawing.png");
    ASSERT_TRUE(result.saved) << result.error;
    paths.push_back(result.path);
  }
  fs::path album = root / "Bramlet Paint";
  EXPECT_EQ(paths, (std::vector<fs::path>{album / "drawing.png", album / "drawing (1).png",
                                          album / "drawing (2).png"}));
  // Comparing the contents shows that a later save did not replace an earlier picture, which the
  // paths alone could not prove.
  for (std::uint8_t i = 0; i < 3; ++i) EXPECT_EQ(testing::ReadFile(paths[i]), Bytes(Png(i)));
}

TEST_F(DesktopPhotoGalleryTest, HostileNamesStayInsideThePicturesFolder) {
  const std::pair<const char*, const char*> names[] = {{"../../outside", "../../escape.png"},
                                                       {"a/b", "/etc/passwd"},
                                                       {"..", ".."},
                                                       {"", ""},
                                                       {"\\..\\x", "c:\\y"}};
  // Both sides are made canonical, because the temporary folder may itself be reached through a
  // symbolic link and the comparison would then fail for the wrong reason.
  fs::path canonicalRoot = fs::canonical(root.Path());
  for (auto [album, file] : names) {
    SCOPED_TRACE(std::string(album) + " | " + file);
    PhotoSaveResult result = gallery.SaveImage(Png(1), album, file);
    ASSERT_TRUE(result.saved) << result.error;
    fs::path saved = fs::canonical(result.path);
    // The file must lie exactly two levels below the root, as album and then file. Names such as
    // ".." or an empty one must therefore still yield a usable album and file name.
    EXPECT_EQ(saved.parent_path().parent_path(), canonicalRoot);
    EXPECT_EQ(saved.extension(), ".png");
  }
}

TEST_F(DesktopPhotoGalleryTest, FailsWithAReasonAndWritesNothing) {
  testing::LogCapture log;
  EXPECT_EQ(gallery.SaveImage({}, "Album", "a").error, "there is no image data");
  EXPECT_EQ(
      gallery.SaveImage(std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}, "Album", "a").error,
      "the data is not a PNG image");
  // Bad data is refused before the album folder is created, so not even an empty folder remains.
  EXPECT_TRUE(fs::is_empty(root.Path()));

  // A regular file already has the album's name, so the folder cannot be created and the save
  // fails at that step.
  testing::WriteFile(root / "Taken", "a file where the album folder should go");
  PhotoSaveResult blocked = gallery.SaveImage(Png(1), "Taken", "a");
  EXPECT_FALSE(blocked.saved);
  EXPECT_NE(blocked.error.find("album folder"), std::string::npos);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not save picture"));
  EXPECT_FALSE(gallery.CanOpenAppSettings());
}

TEST(GalleryNamesTest, NamesBecomeOneHarmlessComponent) {
  // Separators, control characters and wildcard characters turn into one underscore each, so
  // "a:b*c?" becomes "a_b_c_". Leading dots are dropped and a run of dots shrinks to one. If
  // nothing useful is left, as with ".." or blanks, the fallback is used.
  const std::pair<std::string, std::string> cases[] = {
      {"My Drawings", "My Drawings"}, {"..", "Fallback"},   {"a/b\\c", "a_b_c"},
      {"...hidden", "hidden"},        {"x..y", "x.y"},      {"  ", "Fallback"},
      {"tab\there", "tab_here"},      {"a:b*c?", "a_b_c_"},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(SanitizeGalleryName(name, "Fallback"), expected) << name;

  std::string longName;
  for (int i = 0; i < 150; ++i) longName += "\xC3\xA9";  // 300 bytes of two-byte characters
  std::string shortened = SanitizeGalleryName(longName, "Fallback");
  EXPECT_LE(shortened.size(), 200u);
  // Each character here takes two bytes, so an odd length would mean that the cut to at most 200
  // bytes left half a character at the end.
  EXPECT_EQ(shortened.size() % 2, 0u) << "cut through a character";

  // An existing extension is replaced whatever its case, and number 0 adds no suffix.
  EXPECT_EQ(GalleryFileName("Drawing.PNG", 0), "Drawing.png");
  EXPECT_EQ(GalleryFileName("pic", 2), "pic (2).png");
  EXPECT_EQ(GalleryFileName("", 0), "Picture.png");
}

TEST(PicturesFolderTest, ReadsTheEntryOfUserDirs) {
  const fs::path home = "/home/kid";
  // An empty path means that no usable entry was found. That covers commented lines and relative
  // paths, and also "$HOMEWORK/x", where $HOME is merely the start of a longer variable name.
  const std::pair<std::string, fs::path> cases[] = {
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
      {"XDG_PICTURES_DIR=\"/data/pics\"", "/data/pics"},
      {"XDG_PICTURES_DIR=\"$HOME\"", home},
      {"#XDG_PICTURES_DIR=\"/nope\"", {}},
      {"XDG_PICTURES_DIR=\"pics\"", {}},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", {}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseUserDirsPictures(text, home), expected) << text;
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  void Set(const char* name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name);
    // The old value is copied at once, because the pointer from getenv may stop being valid when
    // the variable changes. An unset variable is remembered as nullopt, so that it can be unset
    // again.
    _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    Apply(name, value);
  }
  ~ScopedEnvironment() {
    // Undone in reverse, so a variable set twice ends with its first saved value. The test below
    // does this with XDG_PICTURES_DIR: the undo first unsets it and then restores what the process
    // started with.
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) Apply(it->first.c_str(), it->second);
  }

 private:
  static void Apply(const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(PicturesFolderTest, PrefersTheEnvironmentThenUserDirsThenHomePictures) {
  TempFolder home;
  ScopedEnvironment env;
  env.Set("HOME", home.Path().string());
  // With both variables unset, a value from the machine running the test cannot decide the
  // outcome, and the configuration is looked up in .config under the temporary home.
  env.Set("XDG_CONFIG_HOME", std::nullopt);
  env.Set("XDG_PICTURES_DIR", std::nullopt);
  EXPECT_EQ(FindPicturesFolder(), home / "Pictures");

  fs::create_directories(home / ".config");
  testing::WriteFile(home / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EXPECT_EQ(FindPicturesFolder(), home / "Fotos");

  // The user-dirs file still names Fotos here, so this shows that the environment takes precedence
  // over it.
  env.Set("XDG_PICTURES_DIR", "/srv/pictures");
  EXPECT_EQ(FindPicturesFolder(), "/srv/pictures");
}

}  // namespace
}  // namespace engine::platform
