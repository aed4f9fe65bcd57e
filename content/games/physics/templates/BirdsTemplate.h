#pragma once
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::physics {

// The birds toy: screen walls, six birds with their trails, the hit puff and the sounds.
engine::GameObject* BuildBirds(engine::Transform* parent);
engine::GameObject* BuildBird(engine::Transform* parent);
engine::GameObject* BuildBirdHitEffect(engine::Transform* parent);

}  // namespace content::templates::physics
