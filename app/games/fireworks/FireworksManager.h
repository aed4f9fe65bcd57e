#pragma once
// Firework drawing: fireworks are set down along the path the finger draws, at least
// MIN_DISTANCE apart, each bursting half a second later in the next colour of the cycle.
// They come from a pool of MAX_COUNT made at the start, one a frame, and go back to it
// when their burst is over; with the pool empty, drawing sets nothing down.
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace Grundle::Fireworks::FireworkDrawing {

class FireworkHandler;

class FireworksManager : public SingletonBehaviour<FireworksManager> {
 public:
  static constexpr int MAX_COUNT = 50;
  static constexpr float MIN_DISTANCE = 2.0f;

  // Set in the template.
  engine::ObjectTemplate _fireworkPrefab;  // a particle system with a FireworkHandler
  std::shared_ptr<const engine::audio::AudioClip> _fireworkEffect;
  std::vector<engine::Color> _fireworkColors;
  std::shared_ptr<engine::Sprite> _notificationPanelImage;

  // Sets down an idle firework at `pos` unless the pool is empty or `pos` is too close to
  // the last one set down; it bursts half a second later, silent unless `playSound`.
  void PlaceFirework(engine::Vec2 pos, bool playSound);
  void AddToQueue(FireworkHandler* fireworkHandler);
  void PlayFireworkSound() const;

  int IdleCount() const { return static_cast<int>(_fireworkHandlersQueue.size()); }
  engine::Transform* FireworksParent() const { return _fireworksParent.Get(); }

 protected:
  void Start() override;

 private:
  engine::Routine FillPool();
  engine::Color GetFireworkColor();

  std::deque<engine::Ref<FireworkHandler>> _fireworkHandlersQueue;
  engine::Ref<engine::Transform> _fireworksParent;
  // Infinitely far away at first, so the first point is never too close.
  engine::Vec2 _lastFireworkPos{-std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()};
  int _lastColorIndex = -1;
};

}  // namespace Grundle::Fireworks::FireworkDrawing
