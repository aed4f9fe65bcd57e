#include "content/Boot.h"

#include "content/demo/DemoScene.h"
#include "engine/core/World.h"

namespace content {

void RegisterContent(engine::World& world) {
  world.RegisterScene(demo::kDemoSceneIndex, "EngineDemo", demo::BuildDemoScene);
  // Until the app's own start-up scene exists, the run command opens the demo.
  world.RegisterScene(0, "EngineDemo", demo::BuildDemoScene);
}

}  // namespace content
