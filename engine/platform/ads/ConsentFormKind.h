#pragma once
// The two forms of the consent service.
namespace engine::platform::ads {

enum class ConsentFormKind { Consent, PrivacyOptions };

}  // namespace engine::platform::ads
