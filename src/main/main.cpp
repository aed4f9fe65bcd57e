// Bramlet Wendrix: the window, or the headless script runner used by QA and the tests.
#include <cstdio>

#include "DesktopRun.h"
#include "HeadlessRun.h"
#include "Options.h"

int main(int argc, char** argv) {
  auto options = wendrix::ParseOptions(argc, argv);
  if (!options) return 2;
  if (options->help) {
    std::fputs(wendrix::Usage(), stdout);
    return 0;
  }
  return options->headless ? wendrix::RunHeadless(*options) : wendrix::RunDesktop(*options);
}
