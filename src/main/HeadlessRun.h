#pragma once
#include "Options.h"

namespace wendrix {

// Steps simulated time at 60 frames per second through the script, printing every log
// line with its simulated time. Returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace wendrix
