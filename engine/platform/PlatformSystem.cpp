/*
 * Pumps the shared HTTP client each time input is polled.
 */
#include "engine/platform/PlatformSystem.h"

#include "engine/platform/Services.h"

namespace engine::platform {

void PlatformSystem::PollInput() { Services::Http().Pump(); }

}  // namespace engine::platform
