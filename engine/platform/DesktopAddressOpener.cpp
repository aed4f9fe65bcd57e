#include "engine/platform/DesktopAddressOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/AddressPolicy.h"

extern char** environ;

namespace engine::platform {
namespace {

// The opener may stay alive as long as the browser it started; reap it in the background
// so it never lingers as a zombie and the game never waits for it.
void ReapLater(pid_t child) {
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// A desktop has no handler for the phone store's own scheme; the store's web page for
// the same app is what a parent can use there.
std::string ForTheDesktop(std::string_view address) {
  constexpr std::string_view kStoreScheme = "market://details?id=";
  if (address.substr(0, kStoreScheme.size()) == kStoreScheme)
    return "https://play.google.com/store/apps/details?id=" + std::string(address.substr(kStoreScheme.size()));
  return std::string(address);
}

}  // namespace

bool DesktopAddressOpener::Open(std::string_view address) {
  AddressVerdict verdict = CheckAddress(address);
  if (!verdict.allowed) {
    Log::Warning("Refused to open address: " + verdict.reason);
    return false;
  }
  std::string target = ForTheDesktop(address);
  char* argv[] = {_program.data(), target.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  int error = posix_spawnp(&child, _program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Error("Could not open address: " + _program + " could not be started (" + std::strerror(error) +
               ")");
    return false;
  }
  ReapLater(child);
  Log::Info("Opened address " + target);
  return true;
}

}  // namespace engine::platform
