#pragma once
// The libcurl functions the HTTP client calls, found at run time. libcurl brings TLS,
// Kerberos, LDAP and SSH libraries with it, megabytes of pages, and most runs of the toy
// never fetch anything: the client loads it with its first request. It then stays (OpenSSL
// pins itself in the process anyway). Private to the HTTP client (curl types).
#define CURL_DISABLE_TYPECHECK  // the type-checking macros would rename calls through the table
#include <curl/curl.h>

#include <string>

namespace engine::platform {

#define WENDRIX_CURL_FUNCTIONS(X)                                                        \
  X(curl_global_init) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_getinfo)         \
  X(curl_easy_cleanup) X(curl_easy_strerror) X(curl_multi_init) X(curl_multi_cleanup)    \
  X(curl_multi_add_handle) X(curl_multi_remove_handle) X(curl_multi_perform)             \
  X(curl_multi_poll) X(curl_multi_info_read) X(curl_multi_wakeup)

struct CurlApi {
#define WENDRIX_CURL_MEMBER(name) decltype(&::name) name = nullptr;
  WENDRIX_CURL_FUNCTIONS(WENDRIX_CURL_MEMBER)
#undef WENDRIX_CURL_MEMBER
};

// The library's file name: "libcurl.so.4".
const char* CurlLibraryFile();

// Loads libcurl and runs its global set-up, once for the process. Null, with the reason
// (the missing library or function) in `error`, when that fails; later calls say the same.
const CurlApi* LoadCurl(std::string& error);

}  // namespace engine::platform
