#pragma once
// The desktop crash reporter keeps its reports on the device. Init() writes a marker file
// and starts listening for exception lines in the engine log (the frame loop logs every
// exception that escapes a component there); each report is one JSON line in
// crash-reports.jsonl in the data folder. It installs no signal or terminate handler: a
// handler that runs inside a crashing process can only make things worse.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>

#include "engine/platform/CrashReporter.h"

namespace engine::platform {

class LocalCrashReporter final : public CrashReporter {
 public:
  using FolderSource = std::function<std::filesystem::path()>;
  static constexpr const char* kMarkerName = "crash-reporter.marker";
  static constexpr const char* kLogName = "crash-reports.jsonl";
  static constexpr const char* kBacktraceName = "crash-backtrace.log";

  explicit LocalCrashReporter(FolderSource dataFolder) : _dataFolder(std::move(dataFolder)) {}
  ~LocalCrashReporter() override;
  LocalCrashReporter(const LocalCrashReporter&) = delete;
  LocalCrashReporter& operator=(const LocalCrashReporter&) = delete;

  void Init() override;
  bool IsInitialized() const override { return _listening; }
  void ReportException(std::string_view type, std::string_view message) override;

  std::filesystem::path MarkerFile() const { return _dataFolder() / kMarkerName; }
  std::filesystem::path LogFile() const { return _dataFolder() / kLogName; }

 private:
  FolderSource _dataFolder;
  bool _listening = false;
  std::uint64_t _listener = 0;
  std::mutex _writing;  // exception lines may come from the audio or HTTP threads
};

}  // namespace engine::platform
