#pragma once
// The game-utility library's single-instance bases.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace Kavu::GameUtils {

// Becomes Instance when created; Instance is cleared when it is destroyed.
template <typename T>
class SingletonBehaviour : public engine::Component {
 public:
  static T* Instance() { return InstanceRef().Get(); }

 protected:
  void Awake() override { InstanceRef() = static_cast<T*>(this); }
  void OnDestroy() override { InstanceRef().Reset(); }

 private:
  static engine::Ref<T>& InstanceRef() {
    static engine::Ref<T> instance;
    return instance;
  }
};

// The first instance is kept for the whole run and survives scene loads; a later copy
// destroys its own scene object when created. Asking for Instance when there is none
// makes one on a new object named after T.
template <typename T>
class PersistentSingletonBehaviour : public engine::Component {
 public:
  static T* Instance() {
    if (T* existing = instance().Get()) return existing;
    std::string name = engine::ShortTypeName<T>();
    engine::Log::Info("Creating singleton instance of " + name);
    auto* go = engine::GameObject::Create(name);
    T* made = go->AddComponent<T>();
    instance() = made;  // also set when Awake was held back by a template being built
    engine::DontDestroyOnLoad(go);
    return made;
  }

 protected:
  void Awake() override {
    T* existing = instance().Get();
    if (existing && existing != static_cast<T*>(this)) {
      engine::Destroy(&gameObject());
      return;
    }
    instance() = static_cast<T*>(this);
    engine::DontDestroyOnLoad(&gameObject());
  }
  bool IsTheInstance() const { return instance().Get() == static_cast<const T*>(this); }

 private:
  static engine::Ref<T>& instance() {
    static engine::Ref<T> i;
    return i;
  }
};

}  // namespace Kavu::GameUtils
