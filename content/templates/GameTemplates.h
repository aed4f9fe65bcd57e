#pragma once
// Every game's object template, registered in the asset catalogue under
// "/" + game name + ".prefab" with the label "GamePrefabs".
namespace engine {
class AssetCatalog;
}

namespace content::templates {

void RegisterGameTemplates(engine::AssetCatalog& catalog);

}  // namespace content::templates
