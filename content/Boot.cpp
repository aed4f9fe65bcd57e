/*
 * Hands a world four scenes, each as a build index, a name and a builder function, then passes the
 * world's asset catalog on to receive the game templates. The builders are passed as functions and
 * not called here.
 */
#include "content/Boot.h"

#include "content/demo/DemoScene.h"
#include "content/scenes/ShellScenes.h"
#include "content/templates/GameTemplates.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/World.h"

namespace content {

void RegisterContent(engine::World& world) {
  world.RegisterScene(scenes::kStartupSceneIndex, "StartUp", scenes::BuildStartupScene);
  world.RegisterScene(scenes::kSelectionSceneIndex, "SelectionScreen", scenes::BuildSelectionScene);
  world.RegisterScene(scenes::kGameSceneIndex, "GameScreen", scenes::BuildGameScreenScene);
  world.RegisterScene(demo::kDemoSceneIndex, "EngineDemo", demo::BuildDemoScene);
  templates::RegisterGameTemplates(world.GetSystem<engine::AssetCatalog>());
}

}  // namespace content
