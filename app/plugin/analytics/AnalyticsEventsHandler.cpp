/*
 * Writes an event's name, parameter and value as one log line, whatever showLog says, and starts
 * the platform's crash service when a CrashReporterInit component awakes.
 */
#include "app/plugin/analytics/AnalyticsEventsHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/Services.h"

namespace VedeZerEdodoz {

void AnalyticsEventsHandler::LogEvent(const std::string& eventName, const std::string& parameterName,
                                      const std::string& parameterValue) {
  engine::Log::Info(eventName + " , " + parameterName + " , " + parameterValue);
}

void CrashReporterInit::Awake() { engine::platform::Services::Crashes().Init(); }

}  // namespace VedeZerEdodoz
