#pragma once
// Firework ninja: rockets shoot up from the bottom on random arcs and a glowing trail
// follows the finger; swiping through a rocket bursts it. This is the game's shared part:
// where rockets start, the colour cycle shared by rockets and trail, and the burst sound.
#include <memory>
#include <vector>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Grundle::Fireworks::FireworkNinja {

class NinjaGameHandler : public SingletonBehaviour<NinjaGameHandler> {
 public:
  static constexpr float kLaunchY = -7.0f;    // just above the bottom edge
  static constexpr float kCentreGap = 2.0f;   // rockets never start this close to the middle
  static constexpr float kEdgeMargin = 1.0f;  // nor closer than this to a side

  // Set in the template.
  std::vector<std::shared_ptr<const engine::audio::AudioClip>> _fireworkAudioClip;
  std::vector<engine::Color> _fireworkColors;
  std::shared_ptr<engine::Sprite> _notificationPanelImage;

  // A start point on the left or the right of the bottom, never in the middle band.
  engine::Vec3 GetRandomPos() const;
  // The next colour of the cycle, in template order.
  engine::Color GetRandomFireworkColor();
  void PlayFireworkSound() const;

  float ScreenWidth() const { return _screenWidth; }

 protected:
  void Start() override;

 private:
  int _currentColorIndex = -1;
  float _screenWidth = 0;
};

}  // namespace Grundle::Fireworks::FireworkNinja
