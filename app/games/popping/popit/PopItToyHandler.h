#pragma once
// One pop-it toy: sets of pops, each set in its own colours. Every press wobbles the toy;
// when the last pop is pressed the toy waits a moment, turns over through edge-on, and
// its pops spring back up while it is edge-on, ready for the other side.
#include <vector>

#include "app/games/popping/popit/PopSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace VidOvEzuzu::Common::Scripts {

class PopSetHandler;

class PopItToyHandler : public engine::Component {
 public:
  static constexpr float DURATION = 0.1f;         // the wobble, seconds
  static constexpr float kPauseBeforeFlip = 1;    // seconds with every pop pressed
  static constexpr float kFlipSeconds = 1;
  static constexpr float kEdgeOnAngle = 270;      // degrees about the vertical axis
  static constexpr float kEdgeOnWindow = 5;       // degrees

  // Set in the template: entry i for set i.
  std::vector<PopSprite> _popSprites;
  engine::Vec3 _shakeStrength{0.01f, 0.01f, 0};

  // State.
  std::vector<engine::Ref<PopSetHandler>> _popSetHandlers;
  int _currentPopCount = 0;
  int _totalPopCount = 0;

  void OnPop();
  bool IsFlipping() const { return _flipping; }
  // The side the toy is turning to or rests on: 0 or 180 degrees.
  float FacingAngle() const { return _facing; }

  std::string TypeName() const override { return "PopItToyHandler"; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartFlip();
  engine::Routine FlipToy();
  // Turns the toy to `angle` (degrees about the vertical axis, 180 to 360) and raises the
  // pops once the turn reaches edge-on.
  void TurnTo(float angle);
  void ResetAllPops();

  bool _flipMarked = false;  // the pops of this turn have sprung back
  bool _flipping = false;
  bool _blocking = false;  // touches are blocked for the pause before the turn
  float _facing = 0;
  float _turnFrom = 0, _turnTo = 0;
  engine::TweenHandle _wobble, _turn;
  engine::Vec3 _restScale{1, 1, 1};
};

}  // namespace VidOvEzuzu::Common::Scripts
