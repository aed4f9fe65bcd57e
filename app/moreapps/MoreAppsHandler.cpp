/*
 * Keeps a local copy of the catalogue and its icons in step with the server and turns it into the
 * list the screens read. Start launches CheckVersion, which either accepts the stored copy or
 * hands over to DownloadMoreApps; both then go through LocalCheck and BuildList, which work from
 * storage and not from the downloaded text. The routines pause at each request until its callback
 * marks the Fetch done. The stored version is the last thing a download writes, so it vouches for
 * the files beside it.
 */
#include "app/moreapps/MoreAppsHandler.h"

#include <algorithm>

#include "app/moreapps/IconFileName.h"
#include "app/moreapps/IconResize.h"
#include "app/plugin/AppSettings.h"
#include "app/plugin/Log.h"
#include "app/util/storage/StorageManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gpu/Jpeg.h"
#include "engine/render/gpu/Png.h"

namespace VedeZerEdodoz {

using Library::Extensions::StorageManager;

struct MoreAppsHandler::Fetch {
  bool done = false;
  engine::platform::HttpResult result;
};

// The wait holds a plain pointer: the routine's own local keeps the fetch alive, and GCC 12
// destroys a lambda's captures twice when the lambda is a temporary inside co_await, which
// would drop a shared_ptr capture's count below the truth and free the fetch early.
engine::WaitUntil MoreAppsHandler::Answered(const Fetch* fetch) {
  return engine::WaitUntil([fetch] { return fetch->done; });
}

std::shared_ptr<MoreAppsHandler::Fetch> MoreAppsHandler::Get(const std::string& url, std::size_t maxBytes) {
  engine::World::Current().GetSystem<engine::platform::PlatformSystem>();  // someone must pump the answers
  // The callback shares ownership, so an answer that comes after the waiting routine has gone
  // still has somewhere to write.
  auto fetch = std::make_shared<Fetch>();
  engine::platform::HttpOptions options;
  options.maxBodyBytes = maxBytes;
  engine::platform::Services::Http().Get(
      url,
      [fetch](const engine::platform::HttpResult& r) {
        fetch->result = r;
        // Set after the result, because a waiter reads the result as soon as it sees this flag.
        fetch->done = true;
      },
      options);
  return fetch;
}

std::string MoreAppsHandler::Address(const std::string& path) const {
  // Joins base and path with exactly one slash when the base ends in one or in none; an empty base
  // gives the path alone.
  if (serverBase.empty() || serverBase.back() == '/') return serverBase + path;
  return serverBase + "/" + path;
}

void MoreAppsHandler::Start() {
  // Gives "MoreApps/viroraruvoro_Android.json". It must be set before the routine starts, since
  // LocalCheck and BuildList read the catalogue from this path.
  _jsonLocalPath = std::string(LocalPath) + IconFileName(CatalogPath);
  if (serverBase.empty()) serverBase = AppSettings::Current().moreAppsServer;
  if (serverBase.empty()) {
    engine::Log::Warning("More apps: no cross-promotion server is set for this build; no catalogue is shown");
    _state = State::Offline;
    CanShowMoreApps = false;
    return;
  }
  StartRoutine(CheckVersion());
}

engine::Routine MoreAppsHandler::CheckVersion() {
  _state = State::Checking;
  auto note = Get(Address(VersionInfoPath), kMaxVersionBytes);
  co_await Answered(note.get());
  if (!note->result.IsSuccess()) {
    Log::PrintError("Version check failed");
    _state = State::Offline;
    CanShowMoreApps = LocalCheck();
    co_return;
  }
  // Kept in the member because DownloadMoreApps stores it in the preferences once the new files
  // are complete.
  _latestVersion = note->result.Text();
  Log::Print("Latest version: " + _latestVersion);
  // A matching version alone is not enough: files may be gone from storage, so LocalCheck must
  // agree before the cached copy is used.
  if (_latestVersion == engine::PlayerPrefs::GetString(MoreAppVersionPref, "")) {
    if (LocalCheck()) {
      _state = State::Cached;
      BuildList();
      co_return;
    }
    StorageManager::EraseEverything();
  }
  co_await DownloadMoreApps();
}

engine::Routine MoreAppsHandler::DownloadMoreApps() {
  _state = State::Downloading;
  Log::Print("Downloading more apps");
  auto catalog = Get(Address(CatalogPath), kMaxCatalogBytes);
  co_await Answered(catalog.get());
  if (!catalog->result.IsSuccess()) {
    Log::PrintError("Failed to get json");
    _state = State::Unavailable;
    CanShowMoreApps = false;
    co_return;
  }
  std::string text = catalog->result.Text();
  MoreAppsJson document;
  if (!TryParseMoreAppsJson(text, document)) {
    _state = State::Unavailable;
    CanShowMoreApps = false;
    StorageManager::Delete(LocalPath);
    co_return;
  }
  // Written before the icons because LocalCheck and BuildList read the catalogue back from
  // storage.
  StorageManager::Write(_jsonLocalPath, text);
  std::string refused;
  for (const MoreAppEntry& app : document.moreApps) {
    std::string name = IconFileName(app.imageLink);
    // Stays null when the name is refused, which ends the whole download just as a failed request
    // does. Icons are fetched one after another, each awaited before the next is asked for.
    std::shared_ptr<Fetch> icon;
    if (IsSafeIconName(name)) {
      icon = Get(app.imageLink, kMaxIconBytes);
      co_await Answered(icon.get());
    }
    if (!icon || !icon->result.IsSuccess()) {
      Log::PrintError("Failed to download " + app.imageLink);
      _state = State::Unavailable;
      CanShowMoreApps = false;
      co_return;
    }
    // A picture that arrived but cannot be shown costs only its own app.
    if (!StoreIcon(name, icon->result.body)) {
      Log::PrintError("Leaving out " + app.storeLink + ": its icon " + app.imageLink + " is not a picture that can be shown");
      // The newline is the separator RefusedIcons splits on; a name that passed IsSafeIconName has
      // no control character and so cannot contain one.
      refused += name + "\n";
    }
  }
  // Must be settled before LocalCheck, which excuses the icons named there from being present.
  // With nothing refused the old file is deleted, or names from an earlier catalogue would go on
  // hiding their apps.
  if (refused.empty())
    StorageManager::Delete(RefusedIconsPath);
  else
    StorageManager::Write(RefusedIconsPath, refused);
  if (LocalCheck()) {
    // Saved only after LocalCheck passes. A run that gave up earlier leaves the previous version
    // stored, so a half-downloaded new catalogue does not count as current at the next start.
    engine::PlayerPrefs::SetString(MoreAppVersionPref, _latestVersion);
    engine::PlayerPrefs::Save();
    BuildList();
  } else {
    _state = State::Unavailable;
    CanShowMoreApps = false;
  }
}

bool MoreAppsHandler::StoreIcon(const std::string& name, const std::vector<std::uint8_t>& downloaded) {
  // Stored as PNG whatever it came as; the header is checked before any pixel is made.
  auto image = engine::gpu::DecodePicture(downloaded, kMaxIconPixels);
  if (!image || image->Empty()) return false;
  // The file keeps the server's name even if that ends in ".jpg"; LoadSprite decodes it as PNG
  // whatever the extension.
  std::vector<std::uint8_t> png = engine::gpu::EncodePng(ResizeTrilinear(*image, Dimension, Dimension));
  if (png.empty()) return false;
  return StorageManager::Write(std::string(LocalPath) + name, png);
}

bool MoreAppsHandler::IsStoreOrWebAddress(const std::string& link) {
  for (const char* scheme : {"https://", "http://", "market://"})
    if (link.rfind(scheme, 0) == 0) return true;
  return false;
}

std::vector<std::string> MoreAppsHandler::RefusedIcons() const {
  std::vector<std::string> names;
  std::string list = StorageManager::ReadNow(RefusedIconsPath, "");
  std::size_t start = 0;
  // "a.png\nb.png\n" gives "a.png" from 0 to 5 and "b.png" from 6 to 11, then start is 12 and the
  // loop ends. Empty lines are skipped, and a last line without a newline still counts.
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The cache is complete when the stored catalogue parses with at least one app and each icon not
// on the refused list has a file. Only the file's presence is tested, not its content. An
// exception counts as an incomplete cache.
bool MoreAppsHandler::LocalCheck() {
  try {
    if (!StorageManager::IsFileExist(_jsonLocalPath)) return false;
    MoreAppsJson document;
    if (!TryParseMoreAppsJson(StorageManager::ReadNow(_jsonLocalPath, ""), document)) return false;
    auto refused = RefusedIcons();
    for (const MoreAppEntry& app : document.moreApps) {
      std::string name = IconFileName(app.imageLink);
      if (std::find(refused.begin(), refused.end(), name) != refused.end()) continue;
      if (!IsSafeIconName(name) || !StorageManager::IsFileExist(std::string(LocalPath) + name)) return false;
    }
    return true;
  } catch (const std::exception& ex) {
    Log::PrintError(std::string("Exception caught: ") + ex.what());
    return false;
  }
}

// Builds the list from the stored catalogue, so the cached and the downloaded path give the same
// result. If every app is left out, the list is empty but still set, and the state is Ready.
void MoreAppsHandler::BuildList() {
  MoreAppsJson document;
  if (!TryParseMoreAppsJson(StorageManager::ReadNow(_jsonLocalPath, ""), document)) {
    _state = State::Unavailable;
    CanShowMoreApps = false;
    return;
  }
  std::vector<MoreApp> apps;
  auto refused = RefusedIcons();
  for (const MoreAppEntry& entry : document.moreApps) {
    std::string name = IconFileName(entry.imageLink);
    if (std::find(refused.begin(), refused.end(), name) != refused.end()) continue;
    // The server names store pages; anything else it sends (a mail with an attachment, a
    // file) is not opened from a child's screen.
    if (!IsStoreOrWebAddress(entry.storeLink)) {
      Log::PrintError("Leaving out an app whose link is not a store or web page: " + entry.storeLink);
      continue;
    }
    apps.push_back({name, entry.storeLink});
  }
  // The list is in place before the flag goes up, since the screens test the flag first and then
  // read the list.
  _moreApps = std::move(apps);
  _state = State::Ready;
  CanShowMoreApps = true;
}

std::shared_ptr<engine::Sprite> MoreAppsHandler::LoadSprite(const std::string& spriteName) {
  if (!IsSafeIconName(spriteName)) return nullptr;
  std::string file = std::string(LocalPath) + "/" + spriteName;  // "MoreApps//name": the same file
  if (!StorageManager::IsFileExist(file)) return nullptr;
  auto bytes = StorageManager::ReadBytesNow(file);
  if (!bytes) return nullptr;
  auto image = engine::gpu::DecodePng(*bytes, kMaxIconPixels);
  if (!image || image->Empty()) {
    engine::Log::Warning("More apps: the stored icon " + spriteName + " is not a readable PNG");
    return nullptr;
  }
  // Copied before the next line moves the image into the texture; the sprite keeps this copy as
  // its own pixels.
  auto pixels = std::make_shared<const engine::gpu::Image>(*image);
  engine::Texture2D texture(std::move(*image));
  texture.name = spriteName;
  auto sprite = engine::Sprite::Create(
      texture.texture(), {0, 0, static_cast<float>(pixels->width), static_cast<float>(pixels->height)},
      {0.5f, 0.5f});
  sprite->name = spriteName;
  sprite->pixels = std::move(pixels);
  return sprite;
}

}  // namespace VedeZerEdodoz
