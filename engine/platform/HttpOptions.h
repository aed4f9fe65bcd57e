#pragma once
// Limits of one HTTP request. The defaults suit the cross-promotion server: small JSON
// documents and icons, over a connection that may be slow but must never hang the game.
#include <chrono>
#include <cstddef>

namespace engine::platform {

struct HttpOptions {
  std::chrono::milliseconds timeout{15000};       // whole request, connect included
  std::size_t maxBodyBytes = 8u * 1024u * 1024u;  // a larger body fails the request
  int maxRedirects = 5;
};

}  // namespace engine::platform
