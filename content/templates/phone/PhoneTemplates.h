#pragma once
// The phone games' templates in the asset catalogue: "/AnimalCalling.prefab" and
// "/DinoChat.prefab", labelled "GamePrefabs".
namespace engine {
class AssetCatalog;
}

namespace content::templates {

void RegisterPhoneTemplates(engine::AssetCatalog& catalog);

}  // namespace content::templates
