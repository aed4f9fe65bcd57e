#pragma once
// Settings applied to every ad request. A toy for toddlers tags its requests as
// child-directed, which keeps the networks to non-personalised, family-safe ads.
#include <string>

namespace engine::platform::ads {

enum class TagForChildDirectedTreatment { Unspecified, True, False };

struct RequestConfiguration {
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  std::string maxAdContentRating;  // empty: the network's default
};

}  // namespace engine::platform::ads
