#pragma once
// Scenes by build index. A scene is a builder that makes its objects; loading one
// replaces every other scene except the persistent one, asynchronously.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
  const std::string& name() const { return _name; }
  int buildIndex() const { return _buildIndex; }
  bool isLoaded() const { return _loaded; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  std::string _name;
  int _buildIndex;
  bool _loaded = true;
};

// The progress of an asynchronous scene load; awaitable from a routine through WaitFor.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  Event<> completed;
  bool keepWaiting() const { return !isDone; }
};

using SceneBuilder = std::function<void(Scene&)>;

// Static face of the world's scene list, in the words the games use.
class SceneManager {
 public:
  static void Register(int buildIndex, std::string name, SceneBuilder builder);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }
  static Scene& GetActiveScene();
  static Event<Scene&>& sceneUnloaded();
  static Event<Scene&>& sceneLoaded();
};

}  // namespace engine
