#pragma once
// Base of everything that lives in a scene, and the liveness-checked handle to it.
// Objects are owned in one place (the world owns game objects, game objects own their
// components); everyone else holds a Ref<T>, which tests false once its target is gone.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Shared between an object and every Ref to it; outlives the object so a stale Ref is
// caught instead of followed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::shared_ptr<LifeToken>& Life() const { return _life; }
  bool IsAlive() const { return _life->alive; }
  std::uint64_t InstanceId() const { return _id; }

 protected:
  // Called by the owner when the object is being torn down, before the destructor, so
  // Refs stop resolving while the teardown callbacks run.
  void MarkDead() { _life->alive = false; }
  friend class World;
  friend class GameObject;

 private:
  std::shared_ptr<LifeToken> _life;
  std::uint64_t _id;
};

// Raised when code follows a Ref whose target is gone. The frame loop catches it per
// call, logs it and carries on, so one stale reference never stops the app.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads like a null pointer
  Ref(T* p) : _p(p) {     // NOLINT
    if (p) _life = p->Life();
  }
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : _p(o.Raw()), _life(o.Token()) {}  // NOLINT

  T* Get() const { return _life && _life->alive ? _p : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  void Reset() {
    _p = nullptr;
    _life.reset();
  }

  template <typename U>
  bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  // For conversions between Refs; not for use in game code.
  T* Raw() const { return _p; }
  const std::shared_ptr<LifeToken>& Token() const { return _life; }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p) throw MissingReference("The object of type you are trying to access has been destroyed or was never set.");
    return p;
  }
  T* _p = nullptr;
  std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
