#pragma once
// The frame's analytics hooks. Screens send their events straight to the analytics
// service; this class writes one debug line per event and sends nothing itself.
#include <string>

#include "engine/core/Component.h"

namespace VedeZerEdodoz {

class AnalyticsEventsHandler {
 public:
  static void LogEvent(const std::string& eventName, const std::string& parameterName,
                       const std::string& parameterValue);
  static void FireGameOpenEvent() {}
};

// Its presence in the start-up scene stands for the crash reporter, which the platform
// service starts by itself.
class CrashReporterInit : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace VedeZerEdodoz
