#pragma once
// The dinosaur chat's template: the chat history with both kinds of bubble, the typing
// dots, the emoji strip and the reply burst, wired to its ChatWithDino_Manager.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::phone {

engine::GameObject* BuildDinoChat(engine::Transform* parent);

}  // namespace content::templates::phone
