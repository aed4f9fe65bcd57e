/*
 * Owns the game objects, scenes and systems and drives the frame. Tick fixes the order: starts,
 * fixed steps, Update, routines, LateUpdate, rendering, then deferred destroys, a pending scene
 * load and list compaction. Awake and OnEnable run at once unless a hold is open; then the touched
 * objects are recorded and woken at the outermost release. Until compaction, the object and
 * behaviour lists only grow or gain null holes, and torn-down objects stay in a graveyard until
 * the next Tick or the world's end, so hooks may destroy things while a pass is running.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World() {
  // Worlds can nest: the newest becomes current, and its destructor hands the role back to the one
  // before it.
  _previous = g_current;
  g_current = this;
  _activeScene = std::make_unique<Scene>("Untitled", -1);
  _persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  _routines.SetTimeSource([this] { return _clock.time(); }, [this] { return _clock.unscaledTime(); });
}

World::~World() {
  _routines.StopAll();
  for (auto& go : _objects)
    if (go && !go->_destroyed && !go->transform().parent()) TearDown(go.get());
  FlushGraveyard();
  _systems.clear();
  _objects.clear();
  if (g_current == this) g_current = _previous;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("No engine world exists");
  return *g_current;
}
World* World::CurrentOrNull() { return g_current; }

// --- lifecycle calls ----------------------------------------------------------------------

void World::Call(Component* c, Hook hook) {
  // A throwing hook is logged and dropped, so it can't stop the pass that called it.
  try {
    (c->*hook)();
  } catch (const std::exception& ex) {
    Log::Exception(std::string(ex.what()) + " (in " + c->TypeName() + " on " + c->name() + ")");
  } catch (...) {
    Log::Exception("Unknown exception in " + c->TypeName() + " on " + c->name());
  }
}

bool World::Runs(const Component* c) {
  return c && c->_enabled && !c->_destroyed && c->_gameObject->_activeInHierarchy;
}

void World::OnComponentAttached(Component* c) {
  if (c->WantsUpdates()) {
    c->_slot = static_cast<int>(_behaviours.size());
    _behaviours.push_back(c);
  }
  if (_holdDepth > 0) {
    _held.emplace_back(&c->gameObject());
    return;
  }
  if (c->gameObject().activeInHierarchy()) AwakeAndEnable(&c->gameObject());
}

// Awake (once) and OnEnable for the components of one object that still need them.
void World::AwakeAndEnable(GameObject* go) {
  // By index, since Awake may add components and grow the vector. Each flag is set before its
  // call, so a nested pass over the same object doesn't run the hook twice.
  for (std::size_t i = 0; i < go->_components.size(); ++i) {
    Component* c = go->_components[i].get();
    if (c->_destroyed || !go->_activeInHierarchy) continue;
    if (!c->_awoken) {
      c->_awoken = true;
      if (c->WantsUpdates()) _startQueue.emplace_back(c);
      Call(c, &Component::Awake);
    }
    if (c->_enabled && !c->_enableCalled && !c->_destroyed && go->_activeInHierarchy) {
      c->_enableCalled = true;
      Call(c, &Component::OnEnable);
    }
  }
}

void World::ActivateTree(GameObject* go) {
  if (go->_destroyed || !go->_activeInHierarchy) return;
  AwakeAndEnable(go);
  auto kids = go->transform().children();  // copy: Awake may reparent
  for (Transform* t : kids) ActivateTree(&t->gameObject());
}

void World::HoldLifecycle() { ++_holdDepth; }

// With nested holds, only the last release wakes anything. If A, its child B and an unrelated C
// were touched, B is covered by A, so the tops are A and C in the order first touched, and B is
// reached by A's walk.
void World::ReleaseLifecycle() {
  if (--_holdDepth > 0) return;
  auto held = std::move(_held);
  _held.clear();
  // Walk each touched tree from its top, so parents wake before children.
  std::unordered_set<GameObject*> heldSet;
  for (auto& r : held)
    if (GameObject* go = r.Get()) heldSet.insert(go);
  std::vector<GameObject*> tops;
  std::unordered_set<GameObject*> seen;
  for (auto& r : held) {
    GameObject* go = r.Get();
    if (!go || !seen.insert(go).second) continue;
    bool covered = false;
    for (Transform* p = go->transform().parent(); p && !covered; p = p->parent())
      covered = heldSet.count(&p->gameObject()) > 0;
    if (!covered) tops.push_back(go);
  }
  for (GameObject* go : tops) ActivateTree(go);
}

// _activeSelf is the object's own switch; _activeInHierarchy also needs the ancestors on.
// Switching on a child of an inactive parent changes only the first, and its hooks wait for the
// parent.
void World::SetActive(GameObject* go, bool on) {
  if (go->_activeSelf == on) return;
  go->_activeSelf = on;
  Transform* p = go->transform().parent();
  PropagateActive(go, p ? p->gameObject()._activeInHierarchy : true);
}

void World::PropagateActive(GameObject* go, bool parentActive) {
  bool now = go->_activeSelf && parentActive;
  // If the effective state doesn't change here, nothing below can change either, so the walk
  // stops.
  if (now == go->_activeInHierarchy) return;
  go->_activeInHierarchy = now;
  if (_holdDepth > 0) {
    _held.emplace_back(go);
  } else if (now) {
    AwakeAndEnable(go);
  } else {
    // A copy of the list: OnDisable may add components to this object.
    std::vector<Component*> comps;
    for (auto& c : go->_components) comps.push_back(c.get());
    for (Component* c : comps) Disable(c);
  }
  auto kids = go->transform().children();
  for (Transform* t : kids) PropagateActive(&t->gameObject(), now);
}

void World::Disable(Component* c) {
  ++c->_routineEpoch;  // deactivation stops the object's routines
  if (c->_enableCalled) {
    c->_enableCalled = false;
    Call(c, &Component::OnDisable);
  }
}

// Unlike Disable, this leaves _routineEpoch alone.
void World::SetEnabled(Component* c, bool on) {
  if (c->_enabled == on) return;
  c->_enabled = on;
  // A component on an inactive object, or one not yet awake, gets its OnEnable later from
  // AwakeAndEnable, which reads the flag stored above.
  if (_holdDepth > 0 || c->_destroyed || !c->_gameObject->_activeInHierarchy || !c->_awoken) return;
  if (on && !c->_enableCalled) {
    c->_enableCalled = true;
    Call(c, &Component::OnEnable);
  } else if (!on && c->_enableCalled) {
    c->_enableCalled = false;
    Call(c, &Component::OnDisable);
  }
}

// A reparented object keeps its own switch and combines it with the new parent's effective state;
// a root counts as having an active parent.
void World::OnParentChanged(GameObject* go) {
  Transform* p = go->transform().parent();
  PropagateActive(go, p ? p->gameObject()._activeInHierarchy : true);
}

// --- objects ------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent, bool rect) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = go.get();
  raw->_name = std::move(name);
  raw->_scene = parent ? parent->gameObject()._scene : _activeScene.get();
  raw->_worldIndex = _objects.size();
  _objects.push_back(std::move(go));
  ++_objectCount;
  std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  t->_gameObject = raw;
  // The transform bypasses OnComponentAttached and is marked awake and started by hand, so it
  // never enters _behaviours or the start queue.
  t->_awoken = t->_started = true;
  raw->_transform = t.get();
  raw->_components.push_back(std::move(t));
  if (parent) {
    // This must follow the lines that set _transform and _gameObject, because SetParent reads both
    // links and passes on the parent's active state.
    raw->_transform->SetParent(parent, false);
  }
  if (_holdDepth > 0) _held.emplace_back(raw);
  return raw;
}

// Holds the lifecycle so that no Awake sees a half-built template; the hooks run on release, or
// when an outer hold ends. A builder that throws a std::exception gives null.
GameObject* World::Instantiate(const std::function<GameObject*(Transform*)>& builder, Transform* parent) {
  HoldLifecycle();
  GameObject* go = nullptr;
  try {
    go = builder(parent);
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Template builder failed: ") + ex.what());
  }
  ReleaseLifecycle();
  return go;
}

// Only queues: the target lives on until ProcessDestroys finds it due at the end of a frame. A
// negative delay counts as zero.
void World::Destroy(Object* target, float delay) {
  if (!target || !target->IsAlive()) return;
  _pendingDestroys.push_back({Ref<Object>(target), _clock.time() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* target) {
  if (!target || !target->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    TearDown(go);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Can't remove a Transform; destroy its game object instead");
      return;
    }
    TearDownComponent(c, true);
  }
}

// OnDisable comes before OnDestroy, and a component that never woke gets neither. Its entry in
// _behaviours is blanked, not erased, so that a running RunPerFrame keeps its indices;
// CompactLists closes the gap.
void World::TearDownComponent(Component* c, bool removeFromObject) {
  if (c->_destroyed) return;
  Disable(c);
  c->_destroyed = true;
  c->_gameObject->ForgetLookups();
  if (c->_awoken) Call(c, &Component::OnDestroy);
  c->MarkDead();
  if (c->_slot >= 0) {
    _behaviours[c->_slot] = nullptr;
    c->_slot = -1;
    _behaviourHoles = true;
  }
  if (removeFromObject) {
    auto& comps = c->_gameObject->_components;
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& u) { return u.get() == c; });
    if (it != comps.end()) {
      // Ownership moves to the graveyard before the erase, so a component removing itself still
      // has a valid this.
      _componentGraveyard.push_back(std::move(*it));
      comps.erase(it);
    }
  }
}

// Tears a subtree down at once; memory is freed at the end of the frame, so a component
// that destroys its own object mid-call keeps a valid `this` until it returns.
void World::TearDown(GameObject* go) {
  if (go->_destroyed) return;
  go->_destroyed = true;
  auto kids = go->transform().children();
  std::vector<Component*> comps;  // OnDestroy may add components; they are torn down too
  for (auto& c : go->_components)
    if (c.get() != &go->transform()) comps.push_back(c.get());
  for (std::size_t i = 0; i < comps.size(); ++i) {
    TearDownComponent(comps[i], false);
    for (auto& c : go->_components)
      if (!c->_destroyed && c.get() != &go->transform() &&
          std::find(comps.begin(), comps.end(), c.get()) == comps.end())
        comps.push_back(c.get());
  }
  // Children follow this object's own components. Each unlinks itself from its parent's list,
  // which is why kids is a copy.
  for (Transform* t : kids) TearDown(&t->gameObject());
  if (Transform* p = go->transform().parent()) {
    auto& sib = p->_children;
    sib.erase(std::remove(sib.begin(), sib.end(), &go->transform()), sib.end());
    go->transform()._parent = nullptr;
  }
  go->transform().MarkDead();
  go->MarkDead();
  std::size_t i = go->_worldIndex;
  // Moving the pointer out leaves a null slot, so the indices of the other objects hold until
  // CompactLists.
  if (i < _objects.size() && _objects[i].get() == go) {
    _graveyard.push_back(std::move(_objects[i]));
    _objectHoles = true;
    --_objectCount;
  }
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Works from the root, so passing a child moves its whole tree; scene loads tear objects down by
  // root.
  Transform* root = go->transform().root();
  std::function<void(Transform*)> move = [&](Transform* t) {
    t->gameObject()._scene = _persistentScene.get();
    for (Transform* c : t->children()) move(c);
  };
  move(root);
}

std::vector<GameObject*> World::RootsOf(const Scene* scene) const {
  std::vector<GameObject*> out;
  for (auto& go : _objects)
    if (go && !go->_destroyed && go->_scene == scene && !go->transform().parent()) out.push_back(go.get());
  return out;
}

// --- scenes ---------------------------------------------------------------------------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  _sceneRegistry[buildIndex] = {std::move(name), std::move(builder)};
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  if (!_sceneRegistry.count(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it has not been added to the build settings");
    return op;  // never completes, as a missing scene never loads
  }
  // There is one pending slot, so the operation replaced here is never marked done.
  if (_pendingLoad) _pendingLoad->op->progress = 0;  // the later request wins
  _pendingLoad = std::make_unique<PendingLoad>(PendingLoad{buildIndex, _clock.frameCount(), op});
  op->progress = 0.1f;
  return op;
}

// A request made in frame 10 is passed over at the end of frame 10 and carried out at the end of
// 11.
void World::ProcessSceneLoad() {
  // A load completes at the end of a later frame than the one that asked for it.
  if (!_pendingLoad || _pendingLoad->requestedFrame >= _clock.frameCount()) return;
  // Emptying the slot first lets a hook or handler below request another load without losing it.
  auto load = std::move(_pendingLoad);
  auto& [name, builder] = _sceneRegistry[load->buildIndex];

  Scene* old = _activeScene.get();
  for (GameObject* go : RootsOf(old)) TearDown(go);
  old->_loaded = false;
  ForEachSystem([&](System& s) { s.OnSceneUnloaded(*old); });
  sceneUnloaded.Invoke(*old);
  // The old scene is kept, not freed, so Scene pointers already handed out stay valid.
  _deadScenes.push_back(std::move(_activeScene));

  _activeScene = std::make_unique<Scene>(name, load->buildIndex);
  HoldLifecycle();
  try {
    if (builder) builder(*_activeScene);
  } catch (const std::exception& ex) {
    Log::Exception("Scene " + name + " failed to build: " + ex.what());
  }
  ReleaseLifecycle();
  // Awake and OnEnable have run by now; Start waits for the next Tick.
  sceneLoaded.Invoke(*_activeScene);
  load->op->progress = 1;
  load->op->isDone = true;
  load->op->completed.Invoke();
}

// --- frame ------------------------------------------------------------------------------------

void World::RunStarts() {
  if (_startQueue.empty()) return;
  auto queue = std::move(_startQueue);
  _startQueue.clear();
  // Disabled or inactive components stay queued and go back in front of those added during this
  // pass, which keeps the queue's order.
  std::vector<Ref<Component>> waiting;
  for (auto& r : queue) {
    Component* c = r.Get();
    if (!c || c->_started) continue;
    if (!Runs(c)) {
      waiting.push_back(r);
      continue;
    }
    c->_started = true;
    Call(c, &Component::Start);
  }
  _startQueue.insert(_startQueue.begin(), waiting.begin(), waiting.end());
}

void World::RunPerFrame(Hook hook) {
  std::size_t n = _behaviours.size();  // components added during the pass start next frame
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = _behaviours[i];
    if (c && c->_started && Runs(c)) Call(c, hook);
  }
}

void World::ProcessDestroys() {
  if (_pendingDestroys.empty()) return;
  double now = _clock.time();
  std::vector<PendingDestroy> later;
  // Taking the list first means that a Destroy called from OnDestroy joins the new list and waits
  // for a later frame.
  auto due = std::move(_pendingDestroys);
  _pendingDestroys.clear();
  for (auto& d : due) {
    if (!d.target) continue;
    if (d.due > now + 1e-6) {
      later.push_back(std::move(d));
      continue;
    }
    DestroyImmediate(d.target.Get());
  }
  _pendingDestroys.insert(_pendingDestroys.end(), later.begin(), later.end());
}

void World::FlushGraveyard() {
  _componentGraveyard.clear();
  _graveyard.clear();
}

void World::CompactLists() {
  if (_behaviourHoles) {
    std::erase(_behaviours, nullptr);
    // With [A, null, B], B moves from 2 to 1, so its _slot must be rewritten or a later teardown
    // would blank the wrong entry.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_slot = static_cast<int>(i);
    _behaviourHoles = false;
  }
  if (_objectHoles) {
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& g) { return !g; });
    for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->_worldIndex = i;
    _objectHoles = false;
  }
}

// By index: a system may make another system the first time it asks for it.
// One system that throws must not cost the frame its render and deferred destroys.
template <typename F>
void World::ForEachSystem(F&& f) {
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    try {
      f(*_systems[i]);
    } catch (const std::exception& ex) {
      Log::Exception(std::string("A system failed this frame: ") + ex.what());
    }
  }
}

void World::SetApplicationPaused(bool paused) {
  if (_applicationPaused == paused) return;
  _applicationPaused = paused;
  for (Component* c : FindObjectsOfType<Component>(true)) {
    try {
      c->OnApplicationPause(paused);
    } catch (const std::exception& ex) {
      Log::Error(std::string("OnApplicationPause failed: ") + ex.what());
    }
  }
}

void World::Tick(float realSeconds) {
  World* prev = g_current;
  g_current = this;
  FlushGraveyard();
  _clock.BeginFrame(realSeconds);

  ForEachSystem([&](System& s) { s.PollInput(); });
  // Start comes before a component's first FixedUpdate as well as its first Update.
  RunStarts();

  // The count is read once per frame and may be zero. In each step components act before the
  // systems' FixedStep, and routines waiting on the step resume last.
  for (int steps = _clock.FixedStepsDue(); steps > 0; --steps) {
    _clock.AdvanceFixed();
    _clock.SetInFixedStep(true);
    RunPerFrame(&Component::FixedUpdate);
    ForEachSystem([&](System& s) { s.FixedStep(_clock.fixedDeltaTime()); });
    _routines.ResumeAfterFixedStep();
    _clock.SetInFixedStep(false);
  }

  RunStarts();  // components made during the fixed steps
  RunPerFrame(&Component::Update);
  _routines.ResumeUpdatePhase(_clock.frameCount(), _clock.time(), _clock.unscaledTime());
  ForEachSystem([&](System& s) { s.AfterRoutines(_clock.deltaTime(), _clock.unscaledDeltaTime()); });
  RunPerFrame(&Component::LateUpdate);
  ForEachSystem([&](System& s) { s.Render(); });
  _routines.ResumeEndOfFrame();
  ForEachSystem([&](System& s) { s.EndOfFrame(); });
  // Destroys follow rendering, so an object destroyed during Update can still be drawn this frame.
  // Compaction comes last because both the destroys and the scene load leave holes.
  ProcessDestroys();
  ProcessSceneLoad();
  CompactLists();
  g_current = prev ? prev : this;
}

}  // namespace engine
