#pragma once
// The instruments game: the piano on show, and the toolbar that switches instruments.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::music {

engine::GameObject* BuildInstruments(engine::Transform* parent);

}  // namespace content::templates::music
