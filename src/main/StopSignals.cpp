/*
 * Latches a stop signal in a flag that nothing here clears, so StopRequested stays true from the
 * first signal on.
 */
#include "StopSignals.h"

#include <csignal>

namespace wendrix {

namespace {
volatile std::sig_atomic_t g_stop = 0;

extern "C" void OnStopSignal(int) { g_stop = 1; }
}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool StopRequested() { return g_stop != 0; }

}  // namespace wendrix
