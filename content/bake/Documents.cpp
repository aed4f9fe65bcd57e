/*
 * Builds the catalogue's JSON texts in memory and registers them as text assets. RegisterDocuments
 * walks the game list once and feeds the full list and the dock subset through the same
 * CategoryDocument. Keys keep their insertion order, so equal input gives equal bytes and an
 * unchanged document is not rewritten by the bake.
 */
#include "content/bake/Documents.h"

#include <nlohmann/json.hpp>

#include "content/data/AllGames.h"

namespace content::bake {

std::string CategoryDocument(const std::vector<std::string>& gameNames) {
  // Starting from an explicit array makes an empty list come out as [] and not null.
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  // The braces hold two key and value pairs, which the library turns into one object per game.
  for (const auto& name : gameNames) buttons.push_back({{"categoryName", name}, {"categoryType", ""}});
  nlohmann::ordered_json doc;
  doc["categoryButtons"] = std::move(buttons);
  return doc.dump(2) + "\n";
}

void RegisterDocuments(AssetRegistry& r) {
  std::vector<std::string> all, dock;
  for (const auto& game : data::AllGames()) {
    all.emplace_back(game.name);
    // Dock games appear in both lists, in the same relative order.
    if (game.dock) dock.emplace_back(game.name);
  }
  r.RegisterText("Category.json", {"Json"}, CategoryDocument(all));
  r.RegisterText("Category_Bottom.json", {"Json"}, CategoryDocument(dock));
  r.RegisterText("AppSettings.json", {}, AppSettingsDocument());
}

// The build's settings, read by the app at start-up. Edit here to change a build; the
// cross-promotion server stays empty (offline) unless a build names one.
std::string AppSettingsDocument() {
  // Keys are written in the order assigned, so moving a line changes the file's bytes.
  nlohmann::ordered_json doc;
  doc["productName"] = "Bramlet Wendrix";
  doc["version"] = "1.0.0";
  doc["packageName"] = "com.quorveldigital.bramletwendrix";
  doc["companyName"] = "Quorvel Digital";
  doc["supportMail"] = "support@quorveldigital.example";
  doc["privacyPolicyUrl"] = "https://www.quorveldigital.example/privacypolicy.php";
  doc["termsOfServiceUrl"] = "https://www.quorveldigital.example/terms_of_service.php";
  doc["moreAppsServer"] = "";
  doc["gateLinksOut"] = true;
  return doc.dump(2) + "\n";
}

}  // namespace content::bake
