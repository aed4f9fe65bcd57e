#pragma once
// The dot game's template and its 21 picture templates ("JoinTheDotsPrefabs/3.prefab").
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
struct Sprite;
class Transform;
}  // namespace engine

namespace content::templates::puzzles {

engine::GameObject* BuildJoinTheDots(engine::Transform* parent);
// Picture `number` (1..21).
engine::GameObject* BuildDotPicture(engine::Transform* parent, int number);

// The dots' places as the bake writes them: "[x0, y0, x1, y1, …]".
std::vector<engine::Vec2> ParseDotPlaces(const std::string& text);

}  // namespace content::templates::puzzles
