#pragma once
// The handle of an asynchronous load: status, result, a completion event and release.
// A load always completes on a later frame than the one that asked for it.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class AssetCatalog;

enum class AsyncStatus { None, Succeeded, Failed };

struct AssetLocation {
  std::string address;              // e.g. "/AnimalCalling.prefab", "Category.json"
  std::vector<std::string> labels;  // "Audios", "Sprites", …
  std::string type;                 // "AudioClip", "Sprite", "TextAsset", "GameObject", …
  std::string path;                 // absolute file path; empty for code templates
  std::string meta;                 // the manifest entry as JSON text, for loaders that need more
};

// One loaded (or failed) asset, shared by everyone who loaded it.
struct LoadedAsset {
  std::shared_ptr<void> value;
  std::type_index type = typeid(void);
};

struct LoadOperation {
  std::vector<AssetLocation> locations;
  std::vector<LoadedAsset> results;
  AsyncStatus status = AsyncStatus::None;
  bool done = false;
  bool released = false;
  std::string error;
  long long requestedFrame = 0;
  Event<> completed;
};

class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<LoadOperation> op) : _op(std::move(op)) {}

  // False for an empty handle and after Release.
  bool IsValid() const { return _op && !_op->released; }
  bool IsDone() const { return _op && _op->done; }
  AsyncStatus Status() const { return _op ? _op->status : AsyncStatus::None; }
  const std::string& Error() const;
  // The first result as T, or null (wrong type, failed, not done, released).
  template <typename T>
  std::shared_ptr<T> Result() const {
    if (!IsValid() || !_op->done || _op->results.empty()) return nullptr;
    return Cast<T>(_op->results.front());
  }
  template <typename T>
  std::vector<std::shared_ptr<T>> Results() const {
    std::vector<std::shared_ptr<T>> out;
    if (!IsValid() || !_op->done) return out;
    for (auto& r : _op->results)
      if (auto t = Cast<T>(r)) out.push_back(t);
    return out;
  }
  // Runs at once if already done, else when the load completes.
  void OnCompleted(std::function<void(const AssetHandle&)> fn) const;
  void Release();
  bool keepWaiting() const { return IsValid() && !_op->done; }
  const std::vector<AssetLocation>& Locations() const;

 private:
  template <typename T>
  static std::shared_ptr<T> Cast(const LoadedAsset& a) {
    if (!a.value || a.type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(a.value);
  }
  std::shared_ptr<LoadOperation> _op;
};

}  // namespace engine
