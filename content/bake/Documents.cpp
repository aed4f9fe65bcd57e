#include "content/bake/Documents.h"

#include <nlohmann/json.hpp>

#include "content/bake/GameList.h"

namespace content::bake {

std::string CategoryDocument(const std::vector<std::string>& gameNames) {
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  for (const auto& name : gameNames) buttons.push_back({{"categoryName", name}, {"categoryType", ""}});
  nlohmann::ordered_json doc;
  doc["categoryButtons"] = std::move(buttons);
  return doc.dump(2) + "\n";
}

void RegisterDocuments(AssetRegistry& r) {
  std::vector<std::string> all;
  for (const GameTile& tile : GameTiles()) all.emplace_back(tile.name);
  r.RegisterText("Category.json", {"Json"}, CategoryDocument(all));
  r.RegisterText("Category_Bottom.json", {"Json"},
                 CategoryDocument({"AnimalCalling", "Painting", "Balloons", "Fireworks", "Instruments"}));
}

}  // namespace content::bake
