#pragma once
// One of the maker's other apps, as the screens show it: its stored icon's file name (also
// its name in analytics) and the store link its button opens.
#include <string>

namespace VedeZerEdodoz {

struct MoreApp {
  std::string spriteName;
  std::string storeLink;
  int appleAppId = 0;             // not filled from the catalogue
  std::string campaignParameter;  // not filled from the catalogue
};

}  // namespace VedeZerEdodoz
