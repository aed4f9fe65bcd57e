/*
 * Forwards scene queries, registration and loading to the current World, which keeps the scene
 * list and both events, so these calls throw std::logic_error when no world exists.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const { return World::Current().RootsOf(this); }

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  World::Current().RegisterScene(buildIndex, std::move(name), std::move(builder));
}
// An index that was never registered still returns an operation, one that never completes.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return World::Current().LoadSceneAsync(buildIndex);
}
Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }
Event<Scene&>& SceneManager::sceneUnloaded() { return World::Current().sceneUnloaded; }
Event<Scene&>& SceneManager::sceneLoaded() { return World::Current().sceneLoaded; }

}  // namespace engine
