#pragma once
// Analytics that never leave the device: each event is one JSON line in analytics.jsonl in
// the data folder, {"time": ..., "event": name, "params": {...}}, for parents and developers
// to read. Nothing is sent anywhere.
#include <filesystem>
#include <functional>

#include "engine/platform/Analytics.h"

namespace engine::platform {

class LocalAnalytics final : public Analytics {
 public:
  using FolderSource = std::function<std::filesystem::path()>;
  static constexpr const char* kFileName = "analytics.jsonl";

  // The folder is asked for at each event, so moving the data folder moves the log too.
  explicit LocalAnalytics(FolderSource dataFolder) : _dataFolder(std::move(dataFolder)) {}
  std::filesystem::path LogFile() const { return _dataFolder() / kFileName; }

 protected:
  void Record(std::string_view name, const AnalyticsParams& params) override;

 private:
  FolderSource _dataFolder;
};

}  // namespace engine::platform
