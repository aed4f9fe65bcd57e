#pragma once
// The catalogue of the maker's other apps. Once per start it fetches a one-line version
// note from the cross-promotion server; when the note matches the stored version and the
// cache is complete the cached catalogue is used, otherwise the catalogue and every icon
// are downloaded again (icons stored as 256 x 256 PNG under "MoreApps/"). The screens wait
// for CanShowMoreApps and then read the list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/moreapps/MoreApp.h"
#include "app/moreapps/MoreAppsJson.h"
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace VedeZerEdodoz {

class MoreAppsHandler : public SingletonBehaviour<MoreAppsHandler> {
 public:
  static constexpr const char* LocalPath = "MoreApps/";
  static constexpr const char* MoreAppVersionPref = "MoreAppsVersion";
  static constexpr int Dimension = 256;  // stored icon size, pixels both ways
  static constexpr const char* VersionInfoPath = "versionInfo/viroraruvoro_Android.txt";
  static constexpr const char* CatalogPath = "Json/viroraruvoro_Android.json";
  // Bodies larger than these fail the request: the server sends a line, a small document
  // and icons, and a misbehaving one must not fill the device.
  static constexpr std::size_t kMaxVersionBytes = 1024;
  static constexpr std::size_t kMaxCatalogBytes = 256 * 1024;
  static constexpr std::size_t kMaxIconBytes = 4 * 1024 * 1024;
  // An icon is shrunk to 256 x 256; a picture claiming more than this is not an icon.
  static constexpr std::uint64_t kMaxIconPixels = 2048ull * 2048ull;
  // Icons that downloaded but could not be shown, one name a line: their apps are left
  // out of the list until the catalogue changes, and they are not fetched again.
  static constexpr const char* RefusedIconsPath = "MoreApps/refused.txt";

  enum class State { Idle, Checking, Cached, Downloading, Offline, Ready, Unavailable };

  // The server's base address; empty when the component starts: the build's setting
  // (AppSettings::moreAppsServer). Still empty: no catalogue this run.
  std::string serverBase;

  bool CanShowMoreApps = false;
  // The finished list, or none until it is built.
  const std::optional<std::vector<MoreApp>>& GetMoreApps() const { return _moreApps; }
  State state() const { return _state; }
  const std::string& latestVersion() const { return _latestVersion; }

  // The stored icon as a sprite over a 256 x 256 texture, pivot at the centre; null when
  // the file is missing, unreadable or the name is not a plain file name.
  static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& spriteName);

  std::string TypeName() const override { return "MoreAppsHandler"; }

 protected:
  void Start() override;

 private:
  struct Fetch;
  static std::shared_ptr<Fetch> Get(const std::string& url, std::size_t maxBytes);
  static engine::WaitUntil Answered(const Fetch* fetch);
  std::string Address(const std::string& path) const;
  engine::Routine CheckVersion();
  engine::Routine DownloadMoreApps();
  bool LocalCheck();
  // False when the bytes are not a picture that can be shown (or too large to be an icon).
  bool StoreIcon(const std::string& name, const std::vector<std::uint8_t>& downloaded);
  std::vector<std::string> RefusedIcons() const;
  static bool IsStoreOrWebAddress(const std::string& link);
  void BuildList();

  std::string _jsonLocalPath;
  std::string _latestVersion;
  std::optional<std::vector<MoreApp>> _moreApps;
  State _state = State::Idle;
};

}  // namespace VedeZerEdodoz
