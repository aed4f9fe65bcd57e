#pragma once
// The consent service's forms: the consent question (only where the law asks for it) and
// the privacy options, where the parent changes that choice later.
#include <functional>
#include <optional>

#include "engine/platform/ads/AdError.h"

namespace engine::platform::ads {

class ConsentForm {
 public:
  using DismissCallback = std::function<void(const std::optional<AdError>& error)>;

  // Shows the consent form when the status is Required; the callback runs on a later frame
  // once it is answered (at once when no form is needed), with an error if it could not show.
  static void LoadAndShowConsentFormIfRequired(DismissCallback onDismissed);
  // Shows the privacy options form; an error when privacy options are not required here.
  static void ShowPrivacyOptionsForm(DismissCallback onDismissed);
};

}  // namespace engine::platform::ads
