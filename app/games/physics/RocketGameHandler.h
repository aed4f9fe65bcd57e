#pragma once
// The rockets toy: rockets loop along their flight paths; a tapped rocket bursts into an
// explosion whose colour is the next of the cycle (in template order, wrapping), with a
// whoosh-bang that varies a little each time, and a fresh rocket starts the same path.
#include <memory>
#include <vector>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class RocketGameHandler : public SingletonBehaviour<RocketGameHandler> {
 public:
  // Set in the template.
  engine::ObjectTemplate _explosionEffect;  // carries a ParticleColorHandler
  std::shared_ptr<const engine::audio::AudioClip> _rocketEffect;
  std::vector<std::shared_ptr<engine::Sprite>> _rocketSprites;  // not empty
  std::vector<engine::Color> _explosionColors;                  // not empty
  std::shared_ptr<engine::Sprite> _notificationPanelImage;

  std::shared_ptr<engine::Sprite> GetRandomRocketSprite() const;
  // The explosion made, or null.
  engine::GameObject* GenerateExplosionEffect(engine::Vec3 effectPos);
  void PlayRocketSound();

  engine::Transform* EffectParent() const { return _effectParentTransform.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Color NextColor();

  engine::Ref<engine::Transform> _effectParentTransform;
  int _currentColorIndex = -1;
};
