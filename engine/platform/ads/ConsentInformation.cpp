/*
 * Keeps the consent answers in the shared AdsSimulation and holds no state of its own. Update
 * refreshes both statuses in a posted task, and the getters return whatever was stored last, so
 * ask them after its callback has run.
 */
#include "engine/platform/ads/ConsentInformation.h"

#include "engine/platform/ads/AdsSimulation.h"

namespace engine::platform::ads {

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated) {
  auto& sim = AdsSimulation::Current();
  sim.RecordConsentUpdate(parameters);
  sim.Post(0, [&sim, parameters, onUpdated] {
    std::optional<AdError> error;
    if (!sim.NetworkUp())
      error = errors::Network();
    else if (sim.switches().consentUpdateError)
      error = sim.switches().consentUpdateError;
    // A failed update leaves both statuses alone, so an earlier Obtained still lets ads be
    // requested.
    if (!error) {
      // An answer already given is kept. Otherwise the under-age tag beats the switch: with
      // consentRequirement at Required and the tag set, the status becomes NotRequired.
      if (sim.consentStatus() != ConsentStatus::Obtained)
        sim.SetConsentStatus(parameters.tagForUnderAgeOfConsent ? ConsentStatus::NotRequired
                                                                : sim.switches().consentRequirement);
      sim.SetPrivacyStatus(sim.switches().privacyOptionsRequirement);
    }
    if (onUpdated) onUpdated(error);
  });
}

ConsentStatus ConsentInformation::GetConsentStatus() { return AdsSimulation::Current().consentStatus(); }

bool ConsentInformation::CanRequestAds() {
  ConsentStatus s = GetConsentStatus();
  return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
  return AdsSimulation::Current().privacyStatus();
}

bool ConsentInformation::IsConsentFormAvailable() { return GetConsentStatus() == ConsentStatus::Required; }

void ConsentInformation::Reset() {
  auto& sim = AdsSimulation::Current();
  sim.SetConsentStatus(ConsentStatus::Unknown);
  sim.SetPrivacyStatus(PrivacyOptionsRequirementStatus::Unknown);
}

}  // namespace engine::platform::ads
