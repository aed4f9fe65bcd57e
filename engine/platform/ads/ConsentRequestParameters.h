#pragma once
// Parameters of a consent information update.
namespace engine::platform::ads {

struct ConsentRequestParameters {
  // The user is under the age of consent: the service then asks nothing.
  bool tagForUnderAgeOfConsent = false;
};

}  // namespace engine::platform::ads
