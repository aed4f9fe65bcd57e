/*
 * Looks up a promotion link by index and opens it behind the parental gate; an index outside the
 * table ends in an empty link, which OpenMoreAppLink ignores.
 */
#include "app/moreapps/MoreAppsLinkGenerator.h"

#include "app/moreapps/MoreAppsHooks.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"

namespace VedeZerEdodoz {

const std::array<MoreAppLink, 4>& MoreAppsLinkGenerator::MoreAppLinks() {
  // Callers select by position, so the order of entries matters. In the referrer, "%3D" is an
  // encoded "=", which keeps "utm_source=..." together as the value of one parameter.
  static const std::array<MoreAppLink, 4> links = {{
      {"https://play.google.com/store/apps/details?id=com.quorveldigital.tossip"
       "&referrer=utm_source%3Dbramlet_home_icon_tossip"},
      {"https://play.google.com/store/apps/details?id=com.quorveldigital.marlowby"
       "&referrer=utm_source%3Dbramlet_home_icon_marlowby"},
      {"https://play.google.com/store/apps/details?id=com.quorveldigital.fennick"
       "&referrer=utm_source%3Dbramlet_home_icon_fennick"},
      {"https://play.google.com/store/apps/details?id=com.quorveldigital.pennixland"
       "&referrer=utm_source%3Dbramlet_home_icon_pennixland"},
  }};
  return links;
}

std::string MoreAppsLinkGenerator::GetMoreAppLink(int index) {
  if (index < 0 || index >= static_cast<int>(MoreAppLinks().size())) {
    engine::Log::Error("MoreAppsLinkGenerator: there is no link " + std::to_string(index));
    return {};
  }
  return MoreAppLinks()[static_cast<std::size_t>(index)].Link;
}

void MoreAppsLinkGenerator::OpenMoreAppLink(int index) {
  std::string link = GetMoreAppLink(index);
  if (link.empty()) return;
  // The link is captured by value because the gate may run the action after this function has
  // returned.
  MoreAppsHooks::ThroughParentalGate([link] { engine::platform::Services::Opener().Open(link); });
}

}  // namespace VedeZerEdodoz
