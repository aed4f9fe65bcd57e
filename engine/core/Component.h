#pragma once
// A piece of behaviour on a game object. The world calls the lifecycle hooks in the
// order the frame loop gives; an inactive object's components get no calls.
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collision2D;
class Collider2D;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  // Disabled components keep their data but get no per-frame calls.
  bool enabled() const { return _enabled; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Routines run on this component and stop when it is destroyed or its object is
  // deactivated (as the engine we mirror does).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Readable type name for the hierarchy dump and log lines.
  virtual std::string TypeName() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics callbacks (the physics module calls them on every component of the object).
 public:
  virtual void OnCollisionEnter2D(Collision2D&) {}
  virtual void OnCollisionExit2D(Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // Which per-frame hooks this class overrides is unknown to C++, so the world asks
  // for them all; a class may opt out of the update lists to save calls.
  virtual bool WantsUpdates() const { return true; }

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineScheduler;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _destroyed = false;
  int _slot = -1;  // index in the world's behaviour list
  unsigned _routineEpoch = 0;  // bumped to stop every routine started before
};

}  // namespace engine
