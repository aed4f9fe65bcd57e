/*
 * Ties a UI button to the consent service. Awake looks the button up, OnEnable destroys its object
 * when it would serve no purpose, and Start hooks up the tap and sets whether it can be tapped. A
 * tap opens the privacy form, whose callback reads the requirement again, since the user's answer
 * may have changed it.
 */
#include "app/ads/PrivacyOptionsButton.h"

#include "app/ads/AdsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ads/ConsentForm.h"
#include "engine/platform/ads/ConsentInformation.h"
#include "engine/ui/Button.h"

namespace VedeZerEdodoz::Scripts {

namespace ads = engine::platform::ads;
using engine::Log;

namespace {
bool PrivacyOptionsRequired() {
  return ads::ConsentInformation::GetPrivacyOptionsRequirementStatus() ==
         ads::PrivacyOptionsRequirementStatus::Required;
}
}  // namespace

void PrivacyOptionsButton::Awake() { privacyButton = GetComponent<engine::Button>(); }

void PrivacyOptionsButton::OnEnable() {
  Log::Info("PrivacyOptionsButton enabled");
  if (!privacyButton) return;
  // Tests for NotRequired rather than !PrivacyOptionsRequired(), so a status that is neither one
  // keeps the button.
  bool notRequired = ads::ConsentInformation::GetPrivacyOptionsRequirementStatus() ==
                     ads::PrivacyOptionsRequirementStatus::NotRequired;
  if (!AdsHandler::IsNetworkReachable() || notRequired) {
    engine::Destroy(&privacyButton->gameObject());
    Log::Info("privacyButton Destroyed!!");
  }
}

void PrivacyOptionsButton::Start() {
  if (!privacyButton) return;
  // A second listener would open two forms on one tap.
  if (!_bound) {
    _bound = true;
    engine::Ref<PrivacyOptionsButton> self(this);
    privacyButton->onClick.Add([self] {
      if (self) self->ShowPrivacyOptionsForm();
    });
  }
  RefreshInteractable();
}

void PrivacyOptionsButton::RefreshInteractable() {
  if (privacyButton) privacyButton->SetInteractable(PrivacyOptionsRequired());
}

void PrivacyOptionsButton::ShowPrivacyOptionsForm() {
  Log::Info("Showing privacy options form using button.");
  // The form may outlast this component, so its callback holds a Ref and tests it before touching
  // the button.
  engine::Ref<PrivacyOptionsButton> self(this);
  ads::ConsentForm::ShowPrivacyOptionsForm([self](const std::optional<ads::AdError>& error) {
    if (error) Log::Error("Error showing privacy options form with error: " + error->message);
    if (self) self->RefreshInteractable();
  });
}

}  // namespace VedeZerEdodoz::Scripts
