#pragma once
// The consent service's answers.
namespace engine::platform::ads {

// Whether the user's consent is needed (by where they are) and whether it was given.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// Whether the app must offer a way to change the choice later (the privacy-options button).
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

}  // namespace engine::platform::ads
