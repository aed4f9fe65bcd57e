#pragma once
// One glowing collectable of the star trail game. It shows up one second after the game
// starts somewhere on the visible sky; a finger sliding onto it bursts it into a firework,
// gives the trail this collectable's colour, and one second later it shows up again
// somewhere else. While hidden it cannot be collected.
#include <vector>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace Grundle::Fireworks::StarTrail {

class TrailCollectableHandler : public SingletonBehaviour<TrailCollectableHandler>,
                                public engine::IPointerEnterHandler {
 public:
  static constexpr float kWaitSeconds = 1.0f;
  // Collectables show up at least this far from the sides, and clear of the panels at
  // the top and the bottom.
  static constexpr float kSideMargin = 1.0f;
  static constexpr float kTopBottomMargin = 2.6f;

  // Set in the template.
  engine::Ref<engine::ParticleSystem> _fireworkEffect;
  std::vector<engine::Color> _collectableColors;

  engine::Color CurrentColor() const { return _currentColor; }
  bool IsReady() const;
  float ScreenWidth() const { return _screenWidth; }
  float ScreenHeight() const { return _screenHeight; }

  void OnPointerEnter(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Respawn();

  engine::Ref<engine::Collider2D> _collider2D;
  engine::Ref<engine::ParticleSystem> _collectableParticleSystem;
  engine::Color _currentColor = engine::Color::White();
  float _screenWidth = 0;
  float _screenHeight = 0;
};

}  // namespace Grundle::Fireworks::StarTrail
