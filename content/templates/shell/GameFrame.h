#pragma once
// The frame around every game: the phone's status bar (the upper panel the games dress),
// the back button, and where the game's template is placed.
namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class GameScreenHandler;

namespace content::templates::shell {

// Builds the frame for `camera` and sets the handler's references to it.
void BuildGameFrame(engine::Camera& camera, GameScreenHandler& handler);
// One celebration star (the star template of the game screen).
engine::GameObject* BuildVictoryStar(engine::Transform* parent);

}  // namespace content::templates::shell
