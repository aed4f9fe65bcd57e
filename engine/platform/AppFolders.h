#pragma once
// Where the app keeps its files. The persistent data folder is the one place we write to
// (preferences, analytics, crash log); the asset folders are read-only inputs that the
// content pipeline bakes, so they are only located, never created.
#include <filesystem>

namespace engine::platform {

class AppFolders {
 public:
  // An empty asset dir means $WENDRIX_ASSET_DIR, else "assets" under the working folder.
  explicit AppFolders(std::filesystem::path assetDir = {});

  // The persistent data folder, created on demand (again if something removed it).
  std::filesystem::path PersistentDataPath() const;
  // Points the data folder elsewhere (--data-dir, tests); an empty path restores the default.
  void SetPersistentDataPath(std::filesystem::path folder);

  const std::filesystem::path& AssetDir() const { return _assetDir; }
  void SetAssetDir(std::filesystem::path assetDir);
  std::filesystem::path StreamingAssetsPath() const { return _assetDir / "StreamingAssets"; }
  std::filesystem::path ResourcesPath() const { return _assetDir / "Resources"; }

  // $XDG_DATA_HOME (or ~/.local/share) + "/BramletWendrix".
  static std::filesystem::path DefaultPersistentDataPath();
  // Creates a folder and its parents; logs and returns false when that is impossible.
  static bool EnsureFolder(const std::filesystem::path& folder);

 private:
  std::filesystem::path _dataOverride;
  std::filesystem::path _assetDir;
};

}  // namespace engine::platform
