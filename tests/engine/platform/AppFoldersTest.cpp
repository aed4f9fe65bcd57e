/*
 * Checks where the application's folders resolve to and that the data folder is created when
 * needed, with every path kept under a temporary folder. XDG_DATA_HOME belongs to the whole
 * process, so the test that changes it also puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/platform/AppFolders.h"

namespace engine::platform {
namespace {

using testing::TempFolder;

TEST(AppFoldersTest, DataFolderFollowsXdgAndOverridesAndIsCreatedOnDemand) {
  TempFolder temp;
  const char* oldHome = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may not survive the setenv calls below.
  std::string saved = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", (temp / "xdg").c_str(), 1);
  AppFolders folders(temp / "assets");
  EXPECT_EQ(folders.PersistentDataPath(), temp / "xdg" / "BramletWendrix");
  EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg" / "BramletWendrix"));

  // XDG paths must be absolute, so a relative value is passed over.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_TRUE(AppFolders::DefaultPersistentDataPath().is_absolute());
  if (oldHome)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");

  folders.SetPersistentDataPath(temp / "cli" / "data");
  EXPECT_EQ(folders.PersistentDataPath(), temp / "cli" / "data");
  EXPECT_TRUE(std::filesystem::is_directory(temp / "cli" / "data"));

  EXPECT_EQ(folders.StreamingAssetsPath(), temp / "assets" / "StreamingAssets");
  EXPECT_EQ(folders.ResourcesPath(), temp / "assets" / "Resources");
}

TEST(AppFoldersTest, AFolderThatCannotBeMadeIsLogged) {
  TempFolder temp;
  // A plain file in the parent's place makes creation fail whatever the user's permissions.
  testing::WriteFile(temp / "file", "in the way");
  testing::LogCapture log;
  EXPECT_FALSE(AppFolders::EnsureFolder(temp / "file" / "data"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not create folder"));
}

}  // namespace
}  // namespace engine::platform
