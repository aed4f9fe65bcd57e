#pragma once
// The store pages behind the home screen's promotion icons: a fixed table of four links,
// each the store page of one of the maker's other apps with a referrer naming the icon.
#include <array>
#include <string>

namespace VedeZerEdodoz {

struct MoreAppLink {
  std::string Link;
};

class MoreAppsLinkGenerator {
 public:
  static const std::array<MoreAppLink, 4>& MoreAppLinks();
  // The link of entry `index` (0 to 3); empty, and logged, for any other index.
  static std::string GetMoreAppLink(int index);
  // Opens entry `index` in the store or browser once the parental gate is passed.
  static void OpenMoreAppLink(int index);
};

}  // namespace VedeZerEdodoz
