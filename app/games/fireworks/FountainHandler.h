#pragma once
// The fountain game: a row of launchers along the bottom; touching one (or sliding onto
// it) makes it bounce and shoot sparks in its own colour. This sets the fountains up
// once the canvas has laid the launchers out, one fountain above each launcher.
#include <memory>
#include <vector>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace Grundle::Fireworks::FountainGame {

class FountainHandler : public SingletonBehaviour<FountainHandler> {
 public:
  static constexpr float PARTICLE_EFFECT_Y_POS = -4.0f;

  // Set in the template.
  engine::Ref<engine::Canvas> _canvas;
  engine::ObjectTemplate _fountainParticleEffect;  // a particle system with a ParticleColorHandler
  std::vector<std::shared_ptr<const engine::audio::AudioClip>> _fountainEffect;
  std::vector<engine::Ref<engine::RectTransform>> _fountainLaunchers;
  std::vector<engine::Color> _fountainColors;  // one per launcher
  std::shared_ptr<engine::Sprite> _notificationPanelImage;

  // True once a fountain game has finished setting up; it stays true for the whole run.
  static bool IsGameActive() { return GameActiveFlag(); }
  static void ResetRunState() { GameActiveFlag() = false; }

  void StartGame() { GameActiveFlag() = true; }
  void StopGame() {}
  void PlayFountainEffect() const;

  engine::Transform* FountainParticleEffectsParent() const { return _fountainParticleEffectsParent.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static bool& GameActiveFlag();
  engine::Routine SetUp();
  void GenerateFountainParticleEffects();

  engine::Ref<engine::Transform> _fountainParticleEffectsParent;
};

}  // namespace Grundle::Fireworks::FountainGame
