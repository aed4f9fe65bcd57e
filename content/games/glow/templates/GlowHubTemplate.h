#pragma once
// The glow games' hub with the game of tab `tab` on show (0 glow, 1 mirror, 2 mandala).
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::glow {

engine::GameObject* BuildGlowHub(engine::Transform* parent, int tab);

}  // namespace content::templates::glow
