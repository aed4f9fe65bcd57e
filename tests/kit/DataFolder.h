#pragma once
// A data folder of the test process's own, installed as the app's persistent data folder
// with the stored settings read afresh from it: emptied when opened, wiped when closed, so
// no case sees what another stored and nothing is left in the temporary folder.
//
//   gametest::DataFolder data{"my-game"};
//   void SetUp() override { data.Open(); }      // the baked assets as the asset folder
//   void TearDown() override { data.Close(); }  // after it, no services are installed
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gametest {

struct DataFolder {
  // "wendrix-<tag>-<pid>" in the temporary folder.
  explicit DataFolder(const std::string& tag) : path(std::filesystem::temp_directory_path() / Name(tag)) {}

  // Empties the folder and installs app folders on it, with `assetDir` as the asset folder
  // (an empty one: the app's own default), then reopens the stored settings there.
  void Open(const std::filesystem::path& assetDir = WENDRIX_ASSET_DIR) const {
    std::filesystem::remove_all(path);
    auto folders = std::make_unique<engine::platform::AppFolders>(assetDir);
    folders->SetPersistentDataPath(path);
    engine::platform::Services::Install(std::move(folders));
    engine::PlayerPrefs::Reopen();
  }
  // Uninstalls every service (this folder's and any the test added), closes the stored
  // settings and wipes the folder.
  void Close() const {
    engine::platform::Services::Reset();
    engine::PlayerPrefs::Reopen();
    std::filesystem::remove_all(path);
  }

  const std::filesystem::path path;

 private:
  static std::string Name(const std::string& tag) {
    std::string name = "wendrix-";
    name.append(tag).append("-").append(std::to_string(::getpid()));
    return name;
  }
};

}  // namespace gametest
