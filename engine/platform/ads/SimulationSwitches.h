#pragma once
// The knobs of the advertising stand-in. The desktop build keeps the defaults (ads fill
// half a second after they are asked for, the user is where no consent is needed); tests
// turn them to make loads fail, the network vanish or the consent service refuse.
#include <optional>

#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdFormat.h"
#include "engine/platform/ads/AdapterStatus.h"
#include "engine/platform/ads/ConsentStatus.h"
#include "engine/platform/ads/Reward.h"

namespace engine::platform::ads {

struct SimulationSwitches {
  // --- the SDK
  float loadDelaySeconds = 0.5f;        // real seconds from a load request to its answer
  float initializeDelaySeconds = 0.0f;  // 0: initialisation completes on the next frame
  // Off: every load fails with a network error and the consent update cannot reach its
  // server. The device's reachability service is asked as well.
  bool networkAvailable = true;
  bool failBannerLoads = false;
  bool failInterstitialLoads = false;
  bool failRewardedLoads = false;
  bool failShows = false;  // full-screen ads fail to open
  // A full-screen creative closes itself after this long, as if its close button had been
  // tapped (headless runs have no one to tap it); negative: it stays until Close().
  float autoCloseSeconds = 5.0f;
  Reward reward;
  AdapterStatusMap adapters{{"SimulatedAdapter", {AdapterState::Ready, "Ready", 12}}};

  // --- the consent service
  // What an update finds for this user: NotRequired (no consent law applies), Required
  // (the form must be shown) or Obtained (answered in an earlier run).
  ConsentStatus consentRequirement = ConsentStatus::NotRequired;
  std::optional<AdError> consentUpdateError;
  std::optional<AdError> consentFormError;
  // The consent or privacy form answers itself after this long; negative: it stays open
  // until DismissForm().
  float formAutoDismissSeconds = 1.0f;
  PrivacyOptionsRequirementStatus privacyOptionsRequirement = PrivacyOptionsRequirementStatus::NotRequired;
  std::optional<AdError> privacyFormError;

  bool LoadsFail(AdFormat format) const {
    switch (format) {
      case AdFormat::Banner:
        return failBannerLoads;
      case AdFormat::Interstitial:
        return failInterstitialLoads;
      case AdFormat::Rewarded:
        return failRewardedLoads;
    }
    return false;
  }
  void SetAllLoadsFail(bool fail) { failBannerLoads = failInterstitialLoads = failRewardedLoads = fail; }
};

}  // namespace engine::platform::ads
