/*
 * Resolves names against a writable external folder and a shipped internal one, and reads, writes,
 * lists and deletes files there. Names pass through SafeName or InsideAppFolders before a file is
 * read, written or deleted. Both folder paths live in one lazily filled record, which Init can
 * redirect and ResetLocations empties. Immediate reads return at once, while a ReadOperation first
 * tries the same immediate read inside a routine and then falls back to the shipped copy, over
 * HTTP if its location is a URL.
 */
#include "app/util/storage/StorageManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Services.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Library::Extensions {

namespace fs = std::filesystem;
using engine::Log;

namespace {
struct Locations {
  std::string external, internal;
  bool set = false;
};
// Fills both locations on first use and again after a reset, since the set flag is then false.
// Callers get a reference, so Init can replace the external path while the internal one stays.
Locations& Where() {
  static Locations l;
  if (!l.set) {
    auto& folders = engine::platform::Services::Folders();
    l.external = (folders.PersistentDataPath() / "Storage").string() + "/";
    l.internal = (folders.StreamingAssetsPath() / "Storage").string() + "/";
    l.set = true;
  }
  return l;
}

bool Exists(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

// Compares whole path components, so "/data/app2" is not within "/data/app" although the text
// begins alike. weakly_canonical resolves links and ".." first and accepts a path whose last parts
// don't exist yet; reaching the root's end means that all its components matched.
bool IsWithin(const fs::path& p, const fs::path& root) {
  std::error_code ec;
  fs::path a = fs::weakly_canonical(p, ec), r = fs::weakly_canonical(root, ec);
  auto [ri, pi] = std::mismatch(r.begin(), r.end(), a.begin(), a.end());
  return ri == r.end();
}
}  // namespace

std::string StorageManager::ExternalLocation() { return Where().external; }
std::string StorageManager::InternalLocation() { return Where().internal; }
void StorageManager::ResetLocations() { Where() = Locations{}; }

// An absolute path is judged by where it leads, a relative one by its parts alone: "a/../b" is
// refused even though it would stay inside, while "a..b" is an ordinary name.
bool StorageManager::SafeName(const std::string& file) {
  if (file.empty()) return false;
  fs::path p(file);
  if (p.is_absolute()) return InsideAppFolders(file);
  for (const auto& part : p)
    if (part == "..") {
      Log::Error("StorageManager: refused a name that leaves the storage folder: " + file);
      return false;
    }
  return true;
}

bool StorageManager::InsideAppFolders(const std::string& path) {
  auto& folders = engine::platform::Services::Folders();
  if (IsWithin(path, folders.PersistentDataPath()) || IsWithin(path, folders.StreamingAssetsPath())) return true;
  Log::Error("StorageManager: refused a path outside the app's folders: " + path);
  return false;
}

void StorageManager::Init(std::string storageLocation) {
  if (storageLocation.empty() || storageLocation.back() != '/') storageLocation += "/";
  // A refused location leaves the one in use unchanged. An empty argument has become "/" by now
  // and must pass the same test.
  if (!InsideAppFolders(storageLocation)) return;
  Where().external = storageLocation;
  std::error_code ec;
  fs::create_directories(storageLocation, ec);
  if (ec) Log::Error("StorageManager: cannot create " + storageLocation + ": " + ec.message());
}

void StorageManager::TouchPath(const std::string& storageLocation) {
  // Whatever follows the last slash counts as the file name, so "a/b/c.txt" creates "a/b", and a
  // name without a slash needs no folder.
  auto slash = storageLocation.rfind('/');
  if (slash == std::string::npos) return;
  std::error_code ec;
  fs::create_directories(storageLocation.substr(0, slash), ec);
  if (ec) Log::Error("StorageManager: cannot create folders for " + storageLocation + ": " + ec.message());
}

std::string StorageManager::GetNewFileName(const std::string& prepend, const std::string& append) {
  for (;;) {
    // The counter is saved before the name is tested, so a number is used up even if the caller
    // never creates the file. With 7 stored, 8 is tried first, then 9 if that file exists.
    int next = engine::PlayerPrefs::GetInt("lastGeneratedIndex", 0) + 1;
    engine::PlayerPrefs::SetInt("lastGeneratedIndex", next);
    engine::PlayerPrefs::Save();
    std::string name = prepend + std::to_string(next) + append;
    if (!IsFileExist(name)) return name;
  }
}

// A relative name is looked for as given, from the working directory, then in the internal folder
// and last in the external one.
bool StorageManager::IsFileExist(const std::string& path) {
  if (fs::path(path).is_absolute()) return Exists(path);
  if (!SafeName(path)) return false;
  return Exists(path) || Exists(InternalLocation() + path) || Exists(ExternalLocation() + path);
}

namespace {
// One body serves text and byte vectors, since both offer data() and size().
template <typename Bytes>
bool WriteAll(const std::string& target, const Bytes& data) {
  std::string error;
  std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  if (engine::WriteFileAtomically(target, bytes, error)) return true;
  Log::Error("StorageManager: writing " + target + " failed: " + error);
  return false;
}
}  // namespace

bool StorageManager::Write(const std::string& file, const std::string& data) {
  if (!SafeName(file)) return false;
  std::string target = ExternalLocation() + file;
  return WriteAll(target, data);
}

bool StorageManager::Write(const std::string& file, const std::vector<std::uint8_t>& data) {
  if (!SafeName(file)) return false;
  std::string target = ExternalLocation() + file;
  return WriteAll(target, data);
}

// The stored file wins, then a text resource, then defaultData. An empty stored file counts as
// found and gives an empty string, not the default.
std::string StorageManager::ReadNow(const std::string& file, const std::string& defaultData) {
  if (!SafeName(file)) return defaultData;
  std::string path = ExternalLocation() + file;
  if (IsFileExist(path)) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    if (!f && !f.eof()) {
      Log::Error("StorageManager: reading " + path + " failed");
      return defaultData;
    }
    return ss.str();
  }
  std::string resource = file;
  // Resources are looked up without their extension: "level.json" is asked for as "Storage/level".
  if (auto dot = resource.rfind('.'); dot != std::string::npos) resource.erase(dot);
  if (auto* w = engine::World::CurrentOrNull()) {
    auto& cat = w->GetSystem<engine::AssetCatalog>();
    auto found = cat.ResourcesAt(ResourcesLocation() + resource, "TextAsset");
    if (!found.empty()) {
      std::string error;
      auto a = cat.LoadNow(found.front(), error);
      if (a.value) return std::static_pointer_cast<engine::TextAsset>(a.value)->text;
    }
  }
  return defaultData;
}

// Looks only in the external folder. A missing file gives nullopt, an empty one an empty vector.
std::optional<std::vector<std::uint8_t>> StorageManager::ReadBytesNow(const std::string& file) {
  if (!SafeName(file)) return std::nullopt;
  std::string path = ExternalLocation() + file;
  if (!Exists(path)) return std::nullopt;
  std::ifstream f(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) {
    Log::Error("StorageManager: reading " + path + " failed");
    return std::nullopt;
  }
  return bytes;
}

// Nothing is read until Start is called; until text arrives, data holds the default.
std::shared_ptr<StorageManager::ReadOperation> StorageManager::Read(const std::string& file,
                                                                    const std::string& defaultData) {
  auto op = std::make_shared<ReadOperation>();
  op->file = file;
  op->data = defaultData;
  return op;
}

// The external folder is tried first, so a stored file hides a shipped one of the same name.
std::optional<std::string> StorageManager::GetFullPath(const std::string& file) {
  if (!SafeName(file)) return std::nullopt;
  if (Exists(ExternalLocation() + file)) return ExternalLocation() + file;
  if (Exists(InternalLocation() + file)) return InternalLocation() + file;
  Log::Info(InternalLocation() + file + " Doesn't exist");
  return std::nullopt;
}

void StorageManager::EraseEverything() {
  std::error_code ec;
  // Not recursive: subfolders and their contents stay. If the folder can't be opened, the error
  // code makes the loop run zero times.
  for (const auto& e : fs::directory_iterator(ExternalLocation(), ec))
    if (e.is_regular_file()) fs::remove(e.path(), ec);
}

bool StorageManager::IsStorageEmpty() {
  std::error_code ec;
  int files = 0;
  for (const auto& e : fs::directory_iterator(ExternalLocation(), ec))
    if (e.is_regular_file()) ++files;
  // True for no file or a single one; subfolders aren't counted.
  return files < 2;
}

bool StorageManager::Delete(const std::string& filePath) {
  std::error_code ec;
  if (fs::path(filePath).is_absolute()) {
    if (!InsideAppFolders(filePath) || !Exists(filePath)) return false;
    return fs::remove(filePath, ec);
  }
  if (!SafeName(filePath)) return false;
  // A relative name that matches a file from the working directory is removed there only if that
  // lies in the app's folders; otherwise the storage folder is tried.
  if (Exists(filePath) && InsideAppFolders(fs::absolute(filePath).string())) return fs::remove(filePath, ec);
  std::string inStorage = ExternalLocation() + filePath;
  if (!Exists(inStorage)) return false;
  return fs::remove(inStorage, ec);
}

// --- delayed reads ----------------------------------------------------------------------

std::shared_ptr<StorageManager::ReadOperation> StorageManager::ReadOperation::OnComplete(
    std::function<void(const std::string&)> onCompleteAction) {
  action = std::move(onCompleteAction);
  return shared_from_this();
}

std::shared_ptr<StorageManager::ReadOperation> StorageManager::ReadOperation::Start(engine::Component* component) {
  // With a null component no routine starts, so the operation stays incomplete.
  if (component) component->StartRoutine(Run());
  return shared_from_this();
}

void StorageManager::ReadOperation::Finish() {
  // Set before the callback, so the action already sees the operation as complete.
  isComplete = true;
  if (action) action(data);
}

engine::Routine StorageManager::ReadOperation::Run() {
  auto self = shared_from_this();  // the routine keeps its operation alive
  // Passed as the default so that "nothing found" can be told from real text, including an empty
  // file or text equal to the caller's own default.
  const std::string sentinel = "\x01no-text\x01";
  std::string now = ReadNow(file, sentinel);
  if (now != sentinel) {
    data = now;
    Finish();
    co_return;
  }
  if (!SafeName(file)) co_return;
  std::string source = Exists(ExternalLocation() + file) ? ExternalLocation() + file : InternalLocation() + file;
  // A location with "://" is a URL, which a file stream can't open, so it goes to the HTTP request
  // below.
  if (source.find("://") == std::string::npos) {
    std::ifstream f(source, std::ios::binary);
    if (!f) {
      Log::Error("StorageManager: cannot read " + source);
      co_return;  // never completes, as a missing plain file never does
    }
    std::stringstream ss;
    ss << f.rdbuf();
    data = ss.str();
    Finish();
    co_return;
  }
  engine::World::Current().GetSystem<engine::platform::PlatformSystem>();
  struct Pending {
    bool done = false;
    bool ok = false;
    std::string text;
  };
  // Shared by the callback and the routine, so a reply that comes after the routine is gone still
  // has valid memory to write to.
  auto pending = std::make_shared<Pending>();
  engine::platform::Services::Http().GetText(source, [pending](const auto& result, const std::string& text) {
    pending->done = true;
    pending->ok = result.IsSuccess();
    pending->text = text;
  });
  // Built outside the co_await: GCC 12 destroys the captures of a lambda written inside
  // a co_await expression once too often.
  std::function<bool()> arrived = [pending] { return pending->done; };
  co_await engine::WaitUntil(arrived);
  // A failed request keeps the default in data but still completes, unlike the plain-file failure
  // above.
  if (pending->ok) data = pending->text;
  Finish();
}

}  // namespace Library::Extensions
