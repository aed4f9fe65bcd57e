#pragma once
// The dot game's template and its 21 picture templates ("JoinTheDotsPrefabs/3.prefab").
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace content::templates::puzzles {

engine::GameObject* BuildJoinTheDots(engine::Transform* parent);
// Picture `number` (1..21).
engine::GameObject* BuildDotPicture(engine::Transform* parent, int number);

// The dots round a finished picture, in the picture's own units (its centre at 0, 0):
// `connections` + 1 points clockwise from the top along the outside of its shape, the
// last on the first so the outline closes.
std::vector<engine::Vec2> DotsAround(const engine::Sprite& picture, int connections);

}  // namespace content::templates::puzzles
