#pragma once
// Every game's object template, registered in the asset catalogue under
// "/" + game name + ".prefab" with the label "GamePrefabs", and the sub-game and picture
// templates the games load by name.
#include <functional>
#include <string>

#include "content/data/GameInfo.h"

namespace engine {
class AssetCatalog;
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates {

using TemplateBuilder = std::function<engine::GameObject*(engine::Transform* parent)>;

void RegisterGameTemplates(engine::AssetCatalog& catalog);
// The game's own template, at the address derived from its declaration.
void RegisterGameTemplate(engine::AssetCatalog& catalog, const data::GameInfo& game, TemplateBuilder build);

}  // namespace content::templates
