#pragma once
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::physics {

// The rockets toy: three rockets looping over a night sky.
engine::GameObject* BuildRocket(engine::Transform* parent);
// One explosion (tinted by the game), which removes itself when it has burnt out.
engine::GameObject* BuildRocketExplosion(engine::Transform* parent);

}  // namespace content::templates::physics
