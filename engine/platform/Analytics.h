#pragma once
// Game analytics: named events with a few parameters, e.g. "game_started" {game: "Piano"}.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine::platform {

// Integers stay integers (an int argument picks int64 over double), so counts read back exact.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  void LogEvent(std::string_view name, const AnalyticsParams& params = {}) { Record(name, params); }

 protected:
  virtual void Record(std::string_view name, const AnalyticsParams& params) = 0;
};

}  // namespace engine::platform
