#pragma once
// The birds toy: a row of birds, each with its own look and trail colour, pops into view
// in pairs from the middle outward and is thrown up. Tapped birds fly with a chirp (no
// chirp repeats within three taps); a bird that bangs into the top, or a side high up,
// makes a puff of feathers (one effect, moved to each hit) and a bonk.
#include <memory>
#include <vector>

#include "app/games/common/IGameHandler.h"
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

class BirdHandler;

class BirdsGenerator : public SingletonBehaviour<BirdsGenerator>, public IGameHandler {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  struct BirdData {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color trailColor;
  };

  // Set in the template.
  engine::ObjectTemplate _birdPrefab;
  std::vector<BirdData> _birdDataList;  // an even number of entries
  engine::ObjectTemplate _hitEffectPrefab;
  std::vector<Clip> _flyingSound;  // at least three
  std::vector<Clip> _hitSound;     // not empty
  std::shared_ptr<engine::Sprite> _notificationPanelBackground;

  static constexpr float _spawnInterval = 0.25f;  // seconds between pairs

  void StartGame() override;
  void StopGame() override {}

  void PlayHitEffect(engine::Vec2 position);
  void OnBirdTapped();
  // A flying clip's index that has not come up in the current group of three taps.
  int RandomValue();

  const std::vector<engine::Vec3>& SpawningPoints() const { return _spawningPoints; }
  engine::GameObject* HitEffect() const { return _hitParticleEffect.Get(); }
  engine::Transform* BirdsParent() const { return _birdsParentTransform.Get(); }

 protected:
  void Start() override;

 private:
  engine::Routine GenerateBirds();
  void MakeBird(int entry);
  void PlayThroughFacade(const Clip& clip);

  std::vector<engine::Vec3> _spawningPoints;
  std::vector<int> noOfHits;
  engine::Ref<engine::Transform> _birdsParentTransform;
  engine::Ref<engine::GameObject> _hitParticleEffect;
};
