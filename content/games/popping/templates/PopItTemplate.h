#pragma once
// The pop-it game: a room, the rainbow toys (one per tab) and the tab row above them.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::popping {

engine::GameObject* BuildPopIt(engine::Transform* parent);
// Toy `index` of the toy list, with its sets of pops.
engine::GameObject* BuildPopItToy(engine::Transform* parent, int index);

}  // namespace content::templates::popping
