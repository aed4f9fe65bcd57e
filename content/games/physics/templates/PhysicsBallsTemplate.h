#pragma once
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::physics {

// The ball pit: walls fitted to the screen, two candy slopes and the ball generator.
engine::GameObject* BuildPhysicsBalls(engine::Transform* parent);
// One ball (the generator's ball template).
engine::GameObject* BuildBall(engine::Transform* parent);

}  // namespace content::templates::physics
