#pragma once
// A kept handle to one module of a particle system: it follows the system's liveness like
// a Ref, so a component may cache "the main settings of that system" when enabled and
// find out, rather than crash, when the system has gone.
//
//   ParticleModuleRef<ParticleSystem::MainModule> main(ps, &ParticleSystem::main);
//   if (main) main->startColor = Color{1, 1, 1, 0.5f};
#include "engine/core/Object.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine {

template <typename Module>
class ParticleModuleRef {
 public:
  ParticleModuleRef() = default;
  ParticleModuleRef(ParticleSystem* system, Module ParticleSystem::*member)
      : _system(system), _member(member) {}

  Module* Get() const {
    ParticleSystem* s = _system.Get();
    return s && _member ? &(s->*_member) : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  Module* operator->() const {
    Module* m = Get();
    if (!m) throw MissingReference("The particle system of this module has been destroyed or was never set.");
    return m;
  }
  ParticleSystem* system() const { return _system.Get(); }

 private:
  Ref<ParticleSystem> _system;
  Module ParticleSystem::*_member = nullptr;
};

}  // namespace engine
