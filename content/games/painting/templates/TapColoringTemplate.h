#pragma once
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::painting {

// The colouring book: the row of colour toggles, the arrows and the picture stage.
engine::GameObject* BuildTapColoring(engine::Transform* parent);

}  // namespace content::templates::painting
