#pragma once
// The cross-promotion catalogue document, read by field name: other fields are ignored and
// missing ones stay empty or zero.
//
//   { "moreApps": [ { "imageLink": "https://…/icons/tossip.png", "storeLink": "https://…",
//                     "campaignParameter": "…", "appleAppId": 123 } ] }
#include <string>
#include <vector>

namespace VedeZerEdodoz {

struct MoreAppEntry {
  std::string imageLink;  // its last "/"-separated segment names the stored icon
  std::string storeLink;
  std::string campaignParameter;  // read, not used
  long long appleAppId = 0;       // read, not used
};

struct MoreAppsJson {
  std::vector<MoreAppEntry> moreApps;
};

// Valid when the document reads and lists at least one app; logs the count, and
// "Exception caught: " with the reason when it does not read.
bool TryParseMoreAppsJson(const std::string& text, MoreAppsJson& out);

}  // namespace VedeZerEdodoz
