#include "engine/platform/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/LocalRecordFile.h"

namespace engine::platform {

void LocalAnalytics::Record(std::string_view name, const AnalyticsParams& params) {
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : params)
    std::visit([&, &key = key](const auto& v) { values[key] = v; }, value);
  nlohmann::json line = {
      {"time", UtcTimestamp()}, {"event", std::string(name)}, {"params", std::move(values)}};
  // Text from game data may hold broken UTF-8; replace it rather than lose the event.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!AppendLine(LogFile(), text)) Log::Warning("Could not write analytics event " + std::string(name));
}

}  // namespace engine::platform
