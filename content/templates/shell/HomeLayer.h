#pragma once
// The selection scene's home layer: a glowing toy phone on a dusk sky, its clock, the
// play object that starts the switch-over, and the settings button behind the gate.
namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class HomeScreenAnimController;

namespace content::templates::shell {

struct HomeLayer {
  engine::GameObject* root = nullptr;  // the home layer (switched off once it has gone)
  HomeScreenAnimController* anim = nullptr;
};

HomeLayer BuildHomeLayer(engine::Camera& camera);

}  // namespace content::templates::shell
