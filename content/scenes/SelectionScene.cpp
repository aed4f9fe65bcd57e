/*
 * Builds the scene that holds both the game selection screen and the home layer on one camera,
 * then joins them with a toggle object. Both layers must exist first, because the toggle is given
 * the home layer's root and the animation controllers of the two.
 */
#include "app/shell/HomeScreenAnimController.h"
#include "app/shell/HomeSelectionToggleController.h"
#include "app/shell/MarlowbySelectionScreenAnimController.h"
#include "content/scenes/ShellScenes.h"
#include "content/templates/shell/HomeLayer.h"
#include "content/templates/shell/SelectionScreen.h"
#include "content/templates/shell/ShellAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content::scenes {

using namespace engine;
using namespace content::templates::shell;

void BuildSelectionScene(Scene&) {
  Camera* camera = MainCamera(Color::FromBytes(127, 212, 255));
  SelectionScreen selection = BuildSelectionScreen(*camera);
  HomeLayer home = BuildHomeLayer(*camera);

  auto* toggle = GameObject::Create("HomeSelectionToggle")->AddComponent<HomeSelectionToggleController>();
  toggle->homeScreenGameobject = home.root;
  toggle->homeScreenAnimControllerScript = home.anim;
  toggle->selectionScreenAnimControllerScript = selection.anim;
}

}  // namespace content::scenes
