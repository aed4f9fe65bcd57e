#pragma once
// Why a load, a show or a consent call did not work. Codes follow the usual advertising
// SDK meanings so log lines read the same as on a phone: 0 internal, 1 invalid request,
// 2 network, 3 no fill, 4 already used / not ready.
#include <string>

namespace engine::platform::ads {

struct AdError {
  int code = 0;
  std::string domain = "com.wendrix.ads.simulation";
  std::string message;

  // "Code: 3 Message: No fill. Domain: …", the shape an SDK error prints in.
  std::string ToString() const {
    return "Code: " + std::to_string(code) + " Message: " + message + " Domain: " + domain;
  }
};

namespace errors {
inline AdError Internal(std::string message) { return {0, "com.wendrix.ads.simulation", std::move(message)}; }
inline AdError InvalidRequest(std::string message) {
  return {1, "com.wendrix.ads.simulation", std::move(message)};
}
inline AdError Network() { return {2, "com.wendrix.ads.simulation", "Network Error."}; }
inline AdError NoFill() { return {3, "com.wendrix.ads.simulation", "No fill."}; }
inline AdError NotReady(std::string message) { return {4, "com.wendrix.ads.simulation", std::move(message)}; }
}  // namespace errors

}  // namespace engine::platform::ads
