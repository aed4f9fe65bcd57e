#pragma once
// One swarm variant: its particles (bees, fish, butterflies) stream around the leader
// from the moment it starts, and stop with every routine when the variant is replaced.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class SwarmGameHandler : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _swarmParticleSystem;  // set in the template

 protected:
  void Start() override;
  void OnDestroy() override;
};
