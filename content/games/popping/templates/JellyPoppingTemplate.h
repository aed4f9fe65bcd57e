#pragma once
// The jelly popping game: the sea, the jelly stream and the jelly bubble itself.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::popping {

engine::GameObject* BuildJellyPopping(engine::Transform* parent);
engine::GameObject* BuildJelly(engine::Transform* parent);
engine::GameObject* BuildJellySparkle(engine::Transform* parent);

}  // namespace content::templates::popping
