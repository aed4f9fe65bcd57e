#pragma once
// A little burst (notes, sparkles) from the key each time it is pressed.
#include <string>

#include "app/games/music/IMusicalInstrumentKeyEffectHandler.h"
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class MusicalInstrumentParticleEffectHandler : public engine::Component, public IMusicalInstrumentKeyEffectHandler {
 public:
  engine::Ref<engine::ParticleSystem> _targetParticleSystem;

  std::string TypeName() const override { return "MusicalInstrumentParticleEffectHandler"; }
  void OnPressed() override;
  void OnReleased() override {}

 protected:
  bool WantsUpdates() const override { return false; }
};
