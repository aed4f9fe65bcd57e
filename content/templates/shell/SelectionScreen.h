#pragma once
// The game selection screen: a phone-style notification bar on top, the scrolling list
// of game tiles in the middle, a dock of favourite games at the bottom, and the incoming
// call panel that slides over it.
namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class MarlowbySelectionScreenAnimController;
class SelectionScreenHandler;

namespace content::templates::shell {

struct SelectionScreen {
  engine::GameObject* root = nullptr;
  MarlowbySelectionScreenAnimController* anim = nullptr;
  SelectionScreenHandler* handler = nullptr;
};

SelectionScreen BuildSelectionScreen(engine::Camera& camera);

}  // namespace content::templates::shell
