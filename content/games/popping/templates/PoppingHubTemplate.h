#pragma once
// The balloons-and-bubbles hub on a chosen tab, its popping sub-games (registered by their
// tab names), and the balloon, bubble and pop-effect templates they send up.
namespace engine {
class AssetCatalog;
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::popping {

engine::GameObject* BuildPoppingHub(engine::Transform* parent, const char* name, int tab);
engine::GameObject* BuildPopSubGame(engine::Transform* parent, int index);
engine::GameObject* BuildBalloon(engine::Transform* parent);
engine::GameObject* BuildBubble(engine::Transform* parent);
engine::GameObject* BuildBalloonPop(engine::Transform* parent);
engine::GameObject* BuildBubblePop(engine::Transform* parent);
void RegisterPopSubGames(engine::AssetCatalog& catalog);

}  // namespace content::templates::popping
