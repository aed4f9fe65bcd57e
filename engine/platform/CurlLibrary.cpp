#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

struct Loaded {
  std::once_flag once;
  CurlApi api;
  bool ok = false;
  std::string error;
};

void Load(Loaded& s) {
  void* handle = dlopen(CurlLibraryFile(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    s.error = why ? why : std::string(CurlLibraryFile()) + " cannot be loaded";
    return;
  }
#define WENDRIX_CURL_FIND(name)                                                       \
  s.api.name = reinterpret_cast<decltype(s.api.name)>(dlsym(handle, #name));         \
  if (!s.api.name) {                                                                  \
    s.error = std::string(CurlLibraryFile()) + " has no " #name;                      \
    dlclose(handle);                                                                  \
    return;                                                                           \
  }
  WENDRIX_CURL_FUNCTIONS(WENDRIX_CURL_FIND)
#undef WENDRIX_CURL_FIND
  if (CURLcode rc = s.api.curl_global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
    s.error = std::string("curl_global_init: ") + s.api.curl_easy_strerror(rc);
    return;
  }
  s.ok = true;
  Log::Info("HTTP: libcurl loaded");
}

}  // namespace

// libcurl has kept the soname libcurl.so.4 since 7.16; the headers carry no major of it.
const char* CurlLibraryFile() { return "libcurl.so.4"; }

const CurlApi* LoadCurl(std::string& error) {
  static Loaded loaded;
  std::call_once(loaded.once, [] { Load(loaded); });
  if (!loaded.ok) error = loaded.error;
  return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace engine::platform
