#pragma once
// The swarm's leader. Until the child first touches the screen it wanders along its preset
// path; from the first touch on the path is gone for good and the leader flies straight
// towards the last touched point at no more than 10 units a second, so the swarm streams
// after the finger instead of jumping to it. Each new touch buzzes once.
//
// While the wander path is there it alone moves the leader: the pull towards the target
// (the origin before any touch) only starts once the path has been removed.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}
class PathAnimation;

class SwarmTouchHandler : public engine::Component {
 public:
  static constexpr float SPEED_PER_UNIT = 10.0f;  // world units per second

  std::shared_ptr<const engine::audio::AudioClip> _tapSound;  // set in the template
  engine::Ref<PathAnimation> _pathAnimation;                  // the preset wander

  engine::Vec2 CurrentTarget() const { return _currentTargetPosition; }
  bool IsFollowing() const { return !_isFirstTime; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ReadTouch();
  void MoveTowardsTarget();

  engine::Vec2 _currentTargetPosition{};
  engine::Ref<engine::Camera> _camera;
  bool _isFirstTime = true;
};
