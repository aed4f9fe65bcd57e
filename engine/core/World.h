#pragma once
// The world: every live game object, the scenes, the clock, the routines and the
// systems, and the frame loop that drives them in a fixed order:
//   input → Start → fixed steps (FixedUpdate, physics, fixed-step waits) → Update →
//   routines → systems (tweens) → LateUpdate → render → end-of-frame waits →
//   deferred destroys → pending scene load.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the static helpers (GameObject::Create, Destroy, SceneManager) act on.
  static World& Current();
  static World* CurrentOrNull();

  // --- frame loop
  void Tick(float realSeconds);
  Clock& clock() { return _clock; }
  Random& random() { return Random::Shared(); }
  RoutineScheduler& routines() { return _routines; }
  bool quitRequested() const { return _quit; }
  void RequestQuit() { _quit = true; }
  // The app went to the background (minimised, or its window lost the focus for a while)
  // or came back: every component hears OnApplicationPause once per change.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return _applicationPaused; }

  // --- systems
  template <typename T>
  T& GetSystem() {
    auto it = _systemIndex.find(typeid(T));
    if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>();
    T& ref = *sys;
    _systemIndex[typeid(T)] = sys.get();
    _systems.push_back(std::move(sys));
    return ref;
  }
  template <typename T>
  T* FindSystem() {
    auto it = _systemIndex.find(typeid(T));
    return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- objects
  GameObject* CreateObject(std::string name, Transform* parent, bool rect);
  // Runs a template's builder with lifecycle calls held back, then Awake/OnEnable over
  // the new tree in hierarchy order.
  GameObject* Instantiate(const std::function<GameObject*(Transform* parent)>& builder, Transform* parent);
  void Destroy(Object* target, float delay = 0);
  void DestroyImmediate(Object* target);
  void DontDestroyOnLoad(GameObject* go);
  std::size_t ObjectCount() const { return _objectCount; }
  // Every live object in creation order (the list may hold empty slots; skip them).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& go : _objects)
      if (go && !go->_destroyed && (includeInactive || go->activeInHierarchy()))
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& go : _objects)
      if (go && !go->_destroyed && (includeInactive || go->activeInHierarchy()))
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    return out;
  }
  // Root objects of a scene, in creation order.
  std::vector<GameObject*> RootsOf(const Scene* scene) const;

  // --- scenes
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  Scene& activeScene() { return *_activeScene; }
  Scene& persistentScene() { return *_persistentScene; }
  Event<Scene&> sceneUnloaded;
  Event<Scene&> sceneLoaded;
  bool IsLoadPending() const { return _pendingLoad != nullptr; }

  // --- hooks used by GameObject and Component
  void OnComponentAttached(Component* c);
  void SetActive(GameObject* go, bool on);
  void SetEnabled(Component* c, bool on);
  void OnParentChanged(GameObject* go);
  bool holdingLifecycle() const { return _holdDepth > 0; }
  void HoldLifecycle();
  void ReleaseLifecycle();

 private:
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  struct PendingLoad {
    int buildIndex;
    long long requestedFrame;
    std::shared_ptr<AsyncOperation> op;
  };
  using Hook = void (Component::*)();

  void Call(Component* c, Hook hook);
  void AwakeAndEnable(GameObject* go);
  void ActivateTree(GameObject* go);
  void PropagateActive(GameObject* go, bool parentActive);
  void Disable(Component* c);
  void TearDown(GameObject* go);
  void TearDownComponent(Component* c, bool removeFromObject);
  void RunStarts();
  void RunPerFrame(Hook hook);
  void ProcessDestroys();
  void ProcessSceneLoad();
  void FlushGraveyard();
  void CompactLists();
  static bool Runs(const Component* c);
  template <typename F>
  void ForEachSystem(F&& f);

  Clock _clock;
  RoutineScheduler _routines;
  std::vector<std::unique_ptr<System>> _systems;
  std::map<std::type_index, System*> _systemIndex;

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::size_t _objectCount = 0;
  bool _objectHoles = false;
  std::vector<Component*> _behaviours;
  bool _behaviourHoles = false;
  std::vector<Ref<Component>> _startQueue;
  std::vector<PendingDestroy> _pendingDestroys;
  std::vector<std::unique_ptr<GameObject>> _graveyard;
  std::vector<std::unique_ptr<Component>> _componentGraveyard;

  int _holdDepth = 0;
  std::vector<Ref<GameObject>> _held;

  std::map<int, std::pair<std::string, SceneBuilder>> _sceneRegistry;
  std::unique_ptr<Scene> _activeScene;
  std::unique_ptr<Scene> _persistentScene;
  std::unique_ptr<PendingLoad> _pendingLoad;
  std::vector<std::unique_ptr<Scene>> _deadScenes;  // kept so stale Scene* never dangle
  bool _quit = false;
  bool _applicationPaused = false;
  World* _previous = nullptr;
};

// Static helpers in the words the games use.
inline void Destroy(Object* target, float delay = 0) { World::Current().Destroy(target, delay); }
template <typename T>
inline void Destroy(const Ref<T>& target, float delay = 0) {
  if (T* t = target.Get()) World::Current().Destroy(t, delay);
}
inline void DestroyImmediate(Object* target) { World::Current().DestroyImmediate(target); }
inline void DontDestroyOnLoad(GameObject* go) { World::Current().DontDestroyOnLoad(go); }
inline Clock& Time() { return World::Current().clock(); }

}  // namespace engine
