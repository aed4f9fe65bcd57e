#include "app/games/popping/popit/PopItToyHandler.h"

#include <string>

#include "app/games/popping/popit/PopItGameHandler.h"
#include "app/games/popping/popit/PopSetHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace VidOvEzuzu::Common::Scripts {

namespace {
void BlockTouch(bool on) {
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->BlockTouch(on);
}
}  // namespace

void PopItToyHandler::Start() {
  _restScale = transform().localScale();
  _popSetHandlers.clear();
  _totalPopCount = 0;
  engine::Ref<PopItToyHandler> self(this);
  auto onPop = [self] {
    if (self) self->OnPop();
  };
  int i = 0;
  for (engine::Transform* child : transform().children()) {
    auto* set = child->gameObject().AddComponent<PopSetHandler>();
    _totalPopCount += set->InitPops();
    if (i < static_cast<int>(_popSprites.size())) set->SetUpPop(_popSprites[static_cast<size_t>(i)], onPop);
    _popSetHandlers.emplace_back(set);
    ++i;
  }
}

void PopItToyHandler::OnPop() {
  ++_currentPopCount;
  if (auto* game = PopItGameHandler::Instance()) game->PlayPopSound();
  if (_wobble) _wobble->Kill(true);
  _wobble = engine::tween::ShakeScale(transform(), _shakeStrength, DURATION, 2, 0, true);
  if (_currentPopCount >= _totalPopCount && !_flipping) StartFlip();
}

void PopItToyHandler::StartFlip() {
  BlockTouch(true);
  _blocking = true;
  StartRoutine(FlipToy());
}

engine::Routine PopItToyHandler::FlipToy() {
  _flipping = true;
  co_await engine::WaitForSeconds(kPauseBeforeFlip);
  const float target = _facing < 90 ? 180.0f : 0.0f;
  engine::Log::Info("rotate off set is " + std::to_string(static_cast<int>(target)));
  _flipMarked = false;
  if (auto* game = PopItGameHandler::Instance()) game->PlayFlipSound();
  TurnTo(target);
  _currentPopCount = 0;
  BlockTouch(false);
  _blocking = false;
}

void PopItToyHandler::OnDisable() {
  // A toy taken away during its pause (the game closing) must not leave touches blocked;
  // its routine has stopped, so it turns over when it is shown again.
  if (!_blocking) return;
  BlockTouch(false);
  _blocking = false;
  _flipping = false;
}

void PopItToyHandler::OnEnable() {
  if (_totalPopCount > 0 && _currentPopCount >= _totalPopCount && !_flipping) StartFlip();
}

void PopItToyHandler::TurnTo(float target) {
  // Both half turns pass through 270 degrees: from the front (0, counted as 360) down to
  // 180, and from the back (180) up to 360.
  _turnFrom = _facing < 90 ? 360.0f : 180.0f;
  _turnTo = target < 90 ? 360.0f : 180.0f;
  _facing = target;
  engine::Ref<PopItToyHandler> self(this);
  auto step = [self](float angle) {
    if (!self) return;
    self->transform().SetLocalEulerAngles({0, angle, 0});
    // Edge-on is reached once the turn is within the window of 270 degrees or past it: a
    // long frame that steps over the window still raises the pops on its way through.
    const bool down = self->_turnTo < self->_turnFrom;
    const bool reached = down ? angle <= kEdgeOnAngle + kEdgeOnWindow : angle >= kEdgeOnAngle - kEdgeOnWindow;
    if (reached && !self->_flipMarked) self->ResetAllPops();
  };
  _turn = engine::tween::Float(_turnFrom, _turnTo, kFlipSeconds, step, this);
  _turn->OnComplete([self, target] {
    if (!self) return;
    if (!self->_flipMarked) self->ResetAllPops();
    self->transform().SetLocalEulerAngles({0, target, 0});
    self->_flipping = false;
  });
}

void PopItToyHandler::ResetAllPops() {
  for (auto& set : _popSetHandlers)
    if (set) set->ResetAllPops();
  _flipMarked = true;
}

}  // namespace VidOvEzuzu::Common::Scripts
