#pragma once
// The animal-calling game's template: keypad, dialled strip, contact list, call screen
// and incoming-call panel, wired to its AnimalCalling_Manager.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::phone {

engine::GameObject* BuildAnimalCalling(engine::Transform* parent);
// The same game with a friend ringing a moment after it opens.
engine::GameObject* BuildIncomingCallGame(engine::Transform* parent);

}  // namespace content::templates::phone
