#include "content/games/fireworks/FireworksGames.h"
#include "content/games/fireworks/FireworksTabs.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "content/templates/GameTemplates.h"
#include "engine/assets/AssetCatalog.h"

namespace content::games::fireworks {

namespace {

templates::TemplateBuilder HubOn(const data::GameInfo& entry) {
  const int tab = FireworksTabOf(entry.name);
  return [tab](engine::Transform* parent) { return templates::fireworks::BuildFireworksHub(parent, tab); };
}

}  // namespace

void RegisterTemplates(engine::AssetCatalog& catalog) {
  // "Fireworks" opens the hub on its first tab; each game of the list opens it on its own.
  templates::RegisterGameTemplate(catalog, kFireworks, HubOn(kFireworkNinja));
  for (const data::GameInfo& game : {kFireworkNinja, kFountain, kFireworkDrawing, kStarTrail, kSurpriseBox})
    templates::RegisterGameTemplate(catalog, game, HubOn(game));
  // The games behind the tabs, loaded by the hub by their names.
  const auto& tabs = FireworksTabs();
  for (size_t i = 0; i < tabs.size(); ++i) {
    std::string address = "/";
    address.append(tabs[i].templateName).append(".prefab");
    catalog.RegisterTemplate(address, {"GamePrefabs"},
                             templates::fireworks::TabGameBuilder(static_cast<int>(i)));
  }
}

}  // namespace content::games::fireworks
