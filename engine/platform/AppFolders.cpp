/*
 * Works out where assets and data live: a path set by the caller wins, then the environment, then
 * a built-in default. The asset folder is settled when it is set, while the data folder is
 * resolved and created anew at each request.
 */
#include "engine/platform/AppFolders.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/HomeFolder.h"

namespace engine::platform {
namespace fs = std::filesystem;

namespace {
fs::path DefaultAssetDir() {
  std::string fromEnv = EnvironmentValue("WENDRIX_ASSET_DIR");
  return fromEnv.empty() ? fs::path("assets") : fs::path(fromEnv);
}
}  // namespace

AppFolders::AppFolders(fs::path assetDir) { SetAssetDir(std::move(assetDir)); }

void AppFolders::SetAssetDir(fs::path assetDir) {
  _assetDir = assetDir.empty() ? DefaultAssetDir() : std::move(assetDir);
}

void AppFolders::SetPersistentDataPath(fs::path folder) { _dataOverride = std::move(folder); }

fs::path AppFolders::PersistentDataPath() const {
  fs::path folder = _dataOverride.empty() ? DefaultPersistentDataPath() : _dataOverride;
  EnsureFolder(folder);
  return folder;
}

fs::path AppFolders::DefaultPersistentDataPath() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  fs::path dataHome = EnvironmentValue("XDG_DATA_HOME");
  if (dataHome.empty() || dataHome.is_relative()) dataHome = HomeFolder() / ".local" / "share";
  return dataHome / "BramletWendrix";
}

// The verdict rests on whether the folder exists afterwards, not on what create_directories
// returned, so a folder that another process makes in between counts as success.
bool AppFolders::EnsureFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  // A second error code keeps the creation error in ec for the log message below.
  std::error_code probe;
  if (fs::is_directory(folder, probe)) return true;
  Log::Error("Could not create folder " + folder.string() + ": " +
             (ec ? ec.message() : std::string("a file is in the way")));
  return false;
}

}  // namespace engine::platform
