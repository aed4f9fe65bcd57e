/*
 * After Init(), an exception line in the log reaches the listener, which passes it to
 * ReportException to be appended as JSON. ReportException does not depend on Init() and can also
 * be called directly.
 */
#include "engine/platform/LocalCrashReporter.h"

#include "engine/platform/FatalSignalLog.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/LocalRecordFile.h"

namespace engine::platform {

LocalCrashReporter::~LocalCrashReporter() {
  // The listener captures this, so it must not outlive the object; _listener holds a real handle
  // only once _listening is set.
  if (_listening) Log::Lines().Remove(_listener);
}

void LocalCrashReporter::Init() {
  // A second listener would record each exception twice.
  if (_listening) return;
  nlohmann::json marker = {{"started", UtcTimestamp()}, {"pid", static_cast<long>(getpid())}};
  if (!WriteWholeFile(MarkerFile(), marker.dump()))
    Log::Warning("Crash reporter could not write its marker file");
  _listener = Log::Lines().Add([this](LogLevel level, const std::string& text) {
    if (level == LogLevel::Exception) ReportException("Exception", text);
  });
  _listening = true;
  // The backtrace path is fixed at this point, whereas LogFile() asks the folder source again for
  // each report.
  InstallFatalSignalLog(_dataFolder() / kBacktraceName);
  Log::Info("Crash reporter ready");
}

void LocalCrashReporter::ReportException(std::string_view type, std::string_view message) {
  nlohmann::json line = {
      {"time", UtcTimestamp()}, {"type", std::string(type)}, {"message", std::string(message)}};
  // An indent of -1 keeps the object on one line, and replace stops broken UTF-8 in a message from
  // throwing.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::filesystem::path file = LogFile();
  bool written = false;
  {
    // Nothing inside logs: the log holds its own lock while it calls us.
    std::lock_guard lock(_writing);
    written = AppendLine(file, text);
  }
  // A warning, never an exception line, so a failing write cannot report itself.
  if (!written) Log::Warning("Crash reporter could not write to " + file.string());
}

}  // namespace engine::platform
