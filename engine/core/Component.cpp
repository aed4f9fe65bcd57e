/*
 * Gives components their link to the object they sit on and to the current world. Name, tag and
 * transform are read from the game object, so they need an attached component. Enabling and
 * routines go through World::Current(), so a world must be current when they are called.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(const std::string& t) const { return _gameObject->CompareTag(t); }

void Component::SetEnabled(bool on) { World::Current().SetEnabled(this, on); }

// The null check makes this answer false, not crash, on a component not yet attached.
bool Component::isActiveAndEnabled() const {
  return _enabled && !_destroyed && _gameObject && _gameObject->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_gameObject || !_gameObject->activeInHierarchy()) {
    // The engine we mirror refuses routines on inactive objects, with this complaint.
    Log::Error("Coroutine couldn't be started because the the game object '" + name() + "' is inactive!");
    return RoutineHandle();
  }
  return World::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { World::Current().routines().Stop(handle); }

void Component::StopAllRoutines() { ++_routineEpoch; }

// typeid on the dereferenced object gives the most derived class, so subclasses need no override.
std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

std::string ShortTypeName(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the raw name if demangling fails. The text is copied before the buffer is freed.
  std::string out = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  // Drop namespaces (outside any template arguments).
  int depth = 0;
  std::size_t cut = 0;
  // Remembers the end of the last "::" outside angle brackets: "engine::Foo<a::B>" becomes
  // "Foo<a::B>".
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == '<') ++depth;
    if (out[i] == '>') --depth;
    if (depth == 0 && out[i] == ':' && out[i + 1] == ':') cut = i + 2;
  }
  return out.substr(cut);
}

}  // namespace engine
