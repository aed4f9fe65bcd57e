/*
 * Forwards SDK start-up and request settings to the shared AdsSimulation, which holds the state.
 */
#include "engine/platform/ads/MobileAds.h"

#include "engine/platform/ads/AdsSimulation.h"

namespace engine::platform::ads {

void MobileAds::Initialize(InitializeCallback onComplete) {
  auto& sim = AdsSimulation::Current();
  sim.RecordInitialize();
  sim.Post(sim.switches().initializeDelaySeconds, [&sim, onComplete] {
    // Marked before the callback runs, so code inside it already finds the SDK initialised. The
    // adapter list is likewise read now, not when Initialize was called.
    sim.MarkInitialized();
    if (onComplete) onComplete(InitializationStatus{sim.switches().adapters});
  });
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  AdsSimulation::Current().SetRequestConfiguration(configuration);
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
  return AdsSimulation::Current().requestConfiguration();
}

void MobileAds::SetRaiseAdEventsOnMainThread(bool on) { AdsSimulation::Current().SetEventsOnMainThread(on); }

}  // namespace engine::platform::ads
