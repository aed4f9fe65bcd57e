#pragma once
// On a fatal signal (segmentation fault, abort, bus error, bad instruction, divide by
// zero) appends the signal's name and a backtrace to a crash log, then lets the signal
// end the process as it would have. Only async-signal-safe calls run in the handler.
#include <filesystem>

namespace engine::platform {

void InstallFatalSignalLog(const std::filesystem::path& logFile);

}  // namespace engine::platform
