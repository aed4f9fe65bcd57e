/*
 * Writes one log line naming the failure, the component's type and its object.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Log.h"

namespace engine::ExecuteEvents {

void ReportFailure(const Component& handler, const char* what) {
  Log::Exception(std::string(what) + " (in " + handler.TypeName() + " on " + handler.name() + ")");
}

}  // namespace engine::ExecuteEvents
