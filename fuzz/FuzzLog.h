#pragma once
// Fuzz targets read bad input on purpose: the log lines it causes are the point, not
// noise, so they are kept off the terminal.
#include "engine/core/Log.h"

inline void QuietLogs() {
  static bool done = [] {
    engine::Log::SetEchoToStderr(false);
    return true;
  }();
  (void)done;
}
