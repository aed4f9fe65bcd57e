#pragma once
// Analytics for tests: events kept in memory, in order.
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine::platform {

class FakeAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name;
    AnalyticsParams params;
  };
  const std::vector<Event>& Events() const { return _events; }
  void Clear() { _events.clear(); }

 protected:
  void Record(std::string_view name, const AnalyticsParams& params) override {
    _events.push_back({std::string(name), params});
  }

 private:
  std::vector<Event> _events;
};

}  // namespace engine::platform
