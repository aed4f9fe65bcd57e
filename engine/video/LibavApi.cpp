/*
 * Loads the libav libraries with dlopen and fills one process-wide table of function pointers from
 * them. LibavLease counts its holders under a mutex: the first Acquire loads, the last Release
 * unloads and clears the table. Callers reach the functions through Libav(), which takes no lock,
 * so they must hold a lease for as long as they use it.
 */
#include "engine/video/LibavApi.h"

#include <dlfcn.h>

#include <array>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::video {
namespace {

// The order is shared with LibavLibraryFiles: each value indexes both the file names and the
// handles, and loading follows it.
enum Library { avutil, swresample, swscale, avcodec, avformat, kLibraryCount };

struct Loaded {
  std::mutex mutex;
  int leases = 0;
  std::array<void*, kLibraryCount> handles{};
  LibavApi api;
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

// Newest first, so that a failure half way leaves nothing loaded.
void UnloadLocked(Loaded& s) {
  // Handles not yet loaded are null and skipped: if avcodec (3) fails, 2, 1 and 0 are closed.
  for (int i = kLibraryCount - 1; i >= 0; --i) {
    if (s.handles[i]) dlclose(s.handles[i]);
    s.handles[i] = nullptr;
  }
  s.api = LibavApi{};
}

bool LoadLocked(Loaded& s, const std::vector<std::string>& files, std::string& error) {
  if (files.size() != kLibraryCount) {
    error = "expected " + std::to_string(kLibraryCount) + " library files";
    return false;
  }
  for (int i = 0; i < kLibraryCount; ++i) {
    // Local: the libraries' symbols stay out of the lookup scope of whatever loads later.
    s.handles[i] = dlopen(files[i].c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!s.handles[i]) {
      // Read before UnloadLocked, because its dlclose calls can replace the message.
      const char* why = dlerror();
      error = why ? why : files[i] + " cannot be loaded";
      UnloadLocked(s);
      return false;
    }
  }
  bool ok = true;
// Expands to one lookup per listed function; after the first one missing, `ok` skips the rest, so
// `error` names that one.
#define WENDRIX_LIBAV_FIND(library, name)                                                      \
  if (ok) {                                                                                    \
    s.api.name = reinterpret_cast<decltype(s.api.name)>(dlsym(s.handles[library], #name));    \
    if (!s.api.name) {                                                                         \
      error = files[library] + " has no " #name;                                               \
      ok = false;                                                                              \
    }                                                                                          \
  }
  WENDRIX_LIBAV_FUNCTIONS(WENDRIX_LIBAV_FIND)
#undef WENDRIX_LIBAV_FIND
  if (!ok) UnloadLocked(s);
  return ok;
}

}  // namespace

std::vector<std::string> LibavLibraryFiles() {
  return {"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
          "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
          "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
          "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
          "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
}

bool LibavLease::Acquire(std::string& error, const std::vector<std::string>& files) {
  if (_held) return true;
  Loaded& s = State();
  std::lock_guard lock(s.mutex);
  // A failed load leaves the count at 0, so the next Acquire tries again from the start.
  if (s.leases == 0) {
    if (!LoadLocked(s, files, error)) return false;
    Log::Info("Video: libav loaded");
  }
  ++s.leases;
  _held = true;
  return true;
}

void LibavLease::Release() {
  // A second Release, such as the destructor's after an explicit one, must not lower the shared
  // count again.
  if (!_held) return;
  _held = false;
  Loaded& s = State();
  std::lock_guard lock(s.mutex);
  if (--s.leases > 0) return;
  UnloadLocked(s);
  Log::Info("Video: libav unloaded");
}

const LibavApi& Libav() { return State().api; }

}  // namespace engine::video
