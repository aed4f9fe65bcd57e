// Bramlet Wendrix: the window, or the headless script runner used by QA and the tests.
#include <malloc.h>

#include <cstdio>

#include "DesktopRun.h"
#include "HeadlessRun.h"
#include "Options.h"
#include "StopSignals.h"
#include "engine/video/FilmDecoderService.h"
#include "engine/video/FilmSource.h"

namespace {
// Pictures, sounds and the graphics driver's copies of textures are large blocks that come
// and go with screens. glibc would raise its mmap threshold after the first such block is
// freed and then keep later ones in the heap, where freeing them rarely shrinks the
// process; with the threshold fixed, each large block is mapped on its own and given back
// to the system when freed.
constexpr int kLargeBlockBytes = 128 * 1024;
void KeepLargeBlocksApart() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
}
}  // namespace

int main(int argc, char** argv) {
  // The splash film is decoded by this same executable in a child process, so libav and
  // what it pins never enter the app's memory; the child stops here.
  if (auto decoded = engine::video::ServeFilmDecoderIfAsked(argc, argv)) return *decoded;
  engine::video::DecodeFilmsIn("/proc/self/exe");
  KeepLargeBlocksApart();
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
