/*
 * Decides whether the consent or privacy form may open, and answers the caller when it may not.
 * Each request tests the simulation's state in turn; the first match is answered through
 * AnswerLater, and only when none applies does the callback go to OpenForm.
 */
#include "engine/platform/ads/ConsentForm.h"

#include "engine/platform/ads/AdsSimulation.h"

namespace engine::platform::ads {

namespace {
void AnswerLater(const ConsentForm::DismissCallback& callback, std::optional<AdError> error) {
  AdsSimulation::Current().Post(0, [callback, error] {
    if (callback) callback(error);
  });
}
}  // namespace

void ConsentForm::LoadAndShowConsentFormIfRequired(DismissCallback onDismissed) {
  auto& sim = AdsSimulation::Current();
  // Any status but Required ends here without an error, Unknown included, so an empty error does
  // not prove that consent was given.
  if (sim.consentStatus() != ConsentStatus::Required) return AnswerLater(onDismissed, std::nullopt);
  if (!sim.NetworkUp()) return AnswerLater(onDismissed, errors::Network());
  if (sim.switches().consentFormError) return AnswerLater(onDismissed, sim.switches().consentFormError);
  sim.OpenForm(ConsentFormKind::Consent, std::move(onDismissed));
}

void ConsentForm::ShowPrivacyOptionsForm(DismissCallback onDismissed) {
  auto& sim = AdsSimulation::Current();
  if (sim.privacyStatus() != PrivacyOptionsRequirementStatus::Required)
    return AnswerLater(onDismissed, errors::InvalidRequest("Privacy options form is not required."));
  if (sim.switches().privacyFormError) return AnswerLater(onDismissed, sim.switches().privacyFormError);
  sim.OpenForm(ConsentFormKind::PrivacyOptions, std::move(onDismissed));
}

}  // namespace engine::platform::ads
