#pragma once
// What came back from one HTTP request. A transport failure leaves statusCode at 0; a
// server's error answer keeps its status and body, and both carry a readable error.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::platform {

struct HttpResult {
  std::string url;                 // the address that was asked for
  long statusCode = 0;             // 0 when no answer arrived
  std::string error;               // empty when the request succeeded
  std::vector<std::uint8_t> body;  // raw bytes, already decompressed

  bool IsSuccess() const { return error.empty() && statusCode >= 200 && statusCode < 300; }
  std::string Text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine::platform
