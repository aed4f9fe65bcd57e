#pragma once
// The consent service's record of this user's choice: updated from its server at start-up,
// then asked whether ads may be requested and whether privacy options must be offered.
#include <functional>
#include <optional>

#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/ConsentRequestParameters.h"
#include "engine/platform/ads/ConsentStatus.h"

namespace engine::platform::ads {

class ConsentInformation {
 public:
  using UpdateCallback = std::function<void(const std::optional<AdError>& error)>;

  // Asks the service what applies to this user; the callback runs on a later frame with an
  // error when the service could not be reached or refused.
  static void Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated);
  static ConsentStatus GetConsentStatus();
  // True once consent is obtained or not needed.
  static bool CanRequestAds();
  static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
  static bool IsConsentFormAvailable();
  // Forgets the recorded choice (as "reset consent" in a debug menu does).
  static void Reset();
};

}  // namespace engine::platform::ads
