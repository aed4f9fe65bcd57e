#pragma once
#include "Options.h"

namespace wendrix {

// Opens the window and plays until it is closed. Returns the process exit code.
int RunDesktop(const Options& options);

}  // namespace wendrix
