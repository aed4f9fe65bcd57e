// Bramlet Wendrix: the window, or the headless script runner used by QA and the tests.
#include <cstdio>

#include "DesktopRun.h"
#include "HeadlessRun.h"
#include "Options.h"
#include "StopSignals.h"

int main(int argc, char** argv) {
  // Before SDL starts, which then leaves our handlers in place.
  wendrix::InstallStopSignals();
  auto options = wendrix::ParseOptions(argc, argv);
  if (!options) return 2;
  if (options->help) {
    std::fputs(wendrix::Usage(), stdout);
    return 0;
  }
  return options->headless ? wendrix::RunHeadless(*options) : wendrix::RunDesktop(*options);
}
