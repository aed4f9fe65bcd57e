/*
 * InstallFatalSignalLog copies the log path into a static buffer and registers OnFatal, which
 * later appends the signal's name and a backtrace to that path. The path has to be in place before
 * the handlers are registered, because OnFatal reads it.
 */
#include "engine/platform/FatalSignalLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace engine::platform {

namespace {
// Fixed storage: the handler may not allocate.
char g_path[4096];
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE};

const char* Name(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
  }
  return "signal";
}

void Put(int fd, const char* text) {
  ssize_t ignored = write(fd, text, std::strlen(text));
  (void)ignored;
}

void OnFatal(int sig) {
  int fd = open(g_path, O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd >= 0) {
    Put(fd, "fatal signal ");
    Put(fd, Name(sig));
    Put(fd, "\nbacktrace:\n");
    void* frames[64];
    int n = backtrace(frames, 64);
    // Writes straight to the descriptor, whereas backtrace_symbols() would allocate its result.
    backtrace_symbols_fd(frames, n, fd);
    Put(fd, "\n");
    close(fd);
  }
  // With the default action back in place, the raised signal ends the process instead of entering
  // this handler again.
  signal(sig, SIG_DFL);
  raise(sig);
}
}  // namespace

void InstallFatalSignalLog(const std::filesystem::path& logFile) {
  std::string p = logFile.string();
  // The terminator needs a byte too: 4095 characters fit, while 4096 return here with no handler
  // installed.
  if (p.size() >= sizeof g_path) return;
  std::memcpy(g_path, p.c_str(), p.size() + 1);
  // backtrace() loads its unwinder on first use; do that now, not inside the handler.
  void* warm[1];
  backtrace(warm, 1);
  for (int sig : kSignals) signal(sig, OnFatal);
}

}  // namespace engine::platform
