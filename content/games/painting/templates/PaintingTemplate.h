#pragma once
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::painting {

// The painting game: the picture list, and the easel with the brush engine and the tool
// panel.
engine::GameObject* BuildPainting(engine::Transform* parent);

}  // namespace content::templates::painting
