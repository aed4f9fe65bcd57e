#include "app/shell/GameScreenHandler.h"
#include "content/scenes/ShellScenes.h"
#include "content/templates/shell/GameFrame.h"
#include "content/templates/shell/ShellAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content::scenes {

using namespace engine;
using namespace content::templates::shell;

void BuildGameScreenScene(Scene&) {
  // A soft sky until the game picks its own colour (SetBgColor).
  Camera* camera = MainCamera(Color::FromBytes(191, 230, 255));
  auto* handler = GameObject::Create("GameScreen")->AddComponent<GameScreenHandler>();
  BuildGameFrame(*camera, *handler);
}

}  // namespace content::scenes
