/*
 * Parses the catalogue text with nlohmann::json into a MoreAppsJson, turning any parse or type
 * exception into a logged false with an empty result.
 */
#include "app/moreapps/MoreAppsJson.h"

#include <nlohmann/json.hpp>

#include "app/plugin/Log.h"

namespace VedeZerEdodoz {

namespace {
// Leaves the default in place when the key is absent or null. A value of the wrong type throws,
// and that one field makes the whole document fail.
template <typename T>
void Field(const nlohmann::json& entry, const char* key, T& out) {
  auto it = entry.find(key);
  if (it != entry.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

bool TryParseMoreAppsJson(const std::string& text, MoreAppsJson& out) {
  try {
    out = {};
    nlohmann::json doc = nlohmann::json::parse(text);
    if (auto list = doc.find("moreApps"); list != doc.end() && !list->is_null()) {
      // get_ref throws when "moreApps" is not an array.
      for (const auto& entry : list->get_ref<const nlohmann::json::array_t&>()) {
        MoreAppEntry app;
        Field(entry, "imageLink", app.imageLink);
        Field(entry, "storeLink", app.storeLink);
        Field(entry, "campaignParameter", app.campaignParameter);
        Field(entry, "appleAppId", app.appleAppId);
        out.moreApps.push_back(std::move(app));
      }
    }
    Log::Print("More apps count: " + std::to_string(out.moreApps.size()));
    return !out.moreApps.empty();
  } catch (const std::exception& ex) {
    Log::PrintError(std::string("Exception caught: ") + ex.what());
    out = {};
    return false;
  }
}

}  // namespace VedeZerEdodoz
