#pragma once
// Scene singletons of the app: the newest component of type T becomes Instance when it
// is created; when any of them is destroyed, Instance is cleared (even if a newer one
// had taken over — callers that need it re-find it on their next scene).
//
// A class that overrides Awake or OnDestroy calls the base version first.
#include <functional>

#include "app/util/extensions/BehaviourExtensions.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

template <typename T>
class SingletonBehaviour : public engine::Component {
 public:
  static T* Instance() { return InstanceRef().Get(); }
  // The component's own transform, cached when created.
  engine::Transform* Transform() const { return _transform; }

  // A delayed call run by the singleton itself.
  void Invoke(std::function<void()> action, float delay) {
    Library::Extensions::BehaviourExtensions::Invoke(this, std::move(action), delay);
  }

 protected:
  void Awake() override {
    InstanceRef() = static_cast<T*>(this);
    _transform = &transform();
  }
  void OnDestroy() override { InstanceRef().Reset(); }

 private:
  static engine::Ref<T>& InstanceRef() {
    static engine::Ref<T> instance;
    return instance;
  }
  engine::Transform* _transform = nullptr;
};
