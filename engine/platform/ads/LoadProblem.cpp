/*
 * Tests the causes in a fixed order and reports the first: with the network down, an empty unit id
 * still yields the network error.
 */
#include "engine/platform/ads/LoadProblem.h"

#include "engine/platform/ads/AdsSimulation.h"

namespace engine::platform::ads {

std::optional<AdError> LoadProblem(AdFormat format, const std::string& adUnitId) {
  auto& sim = AdsSimulation::Current();
  if (!sim.NetworkUp()) return errors::Network();
  if (adUnitId.empty()) return errors::InvalidRequest("Invalid request: the ad unit id is empty.");
  if (sim.switches().LoadsFail(format)) return errors::NoFill();
  return std::nullopt;
}

}  // namespace engine::platform::ads
