#pragma once
// Small files kept by the app under "<persistent data>/Storage/", with read-only copies
// shipped under "<streaming assets>/Storage/" and text resources under "Storage/".
// Names are relative to the storage folder; a name that would climb out of the app's
// folders ("..", or an absolute path elsewhere) is refused with a log line.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Library::Extensions {

class StorageManager {
 public:
  // A read to be started later, as a routine of some component.
  class ReadOperation : public std::enable_shared_from_this<ReadOperation> {
   public:
    std::string file;
    std::string data;
    bool isComplete = false;
    std::function<void(const std::string&)> action;

    std::shared_ptr<ReadOperation> OnComplete(std::function<void(const std::string&)> onCompleteAction);
    std::shared_ptr<ReadOperation> Start(engine::Component* component);

   private:
    engine::Routine Run();
    void Finish();
  };

  static std::string ExternalLocation();
  static std::string InternalLocation();
  static std::string ResourcesLocation() { return "Storage/"; }

  static void Init(std::string storageLocation);
  static void TouchPath(const std::string& storageLocation);
  static std::string GetNewFileName(const std::string& prepend, const std::string& append);
  static bool IsFileExist(const std::string& path);
  // Replaces the file atomically (a temporary, then a rename), so a full disk leaves the
  // old file whole rather than an empty one. False, logged, when it could not be written.
  static bool Write(const std::string& file, const std::string& data);
  static bool Write(const std::string& file, const std::vector<std::uint8_t>& data);
  static std::string ReadNow(const std::string& file, const std::string& defaultData);
  static std::optional<std::vector<std::uint8_t>> ReadBytesNow(const std::string& file);
  static std::shared_ptr<ReadOperation> Read(const std::string& file, const std::string& defaultData);
  static std::optional<std::string> GetFullPath(const std::string& file);
  static void EraseEverything();
  static bool IsStorageEmpty();
  static bool Delete(const std::string& filePath);

  // Forgets the locations so the next use takes them from the current app folders.
  static void ResetLocations();

 private:
  static bool SafeName(const std::string& file);
  static bool InsideAppFolders(const std::string& path);
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::StorageManager;
}
