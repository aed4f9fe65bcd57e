#pragma once
// The advertising SDK's entry point: request settings and start-up.
#include <functional>

#include "engine/platform/ads/AdapterStatus.h"
#include "engine/platform/ads/RequestConfiguration.h"

namespace engine::platform::ads {

class MobileAds {
 public:
  using InitializeCallback = std::function<void(const InitializationStatus& status)>;

  // Starts the SDK; the callback runs on a later frame with every adapter's status. A
  // second call answers again (the SDK is already running).
  static void Initialize(InitializeCallback onComplete);
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration GetRequestConfiguration();
  // The stand-in always answers on the main thread; the switch is kept so the app's
  // start-up reads as it would against a phone SDK, and tests can see it was set.
  static void SetRaiseAdEventsOnMainThread(bool on);
};

}  // namespace engine::platform::ads
