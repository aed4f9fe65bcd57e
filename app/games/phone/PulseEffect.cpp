/*
 * Runs an endless scale tween between enable and disable.
 */
#include "app/games/phone/PulseEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void PulseEffect::OnEnable() {
  _restScale = transform().localScale();
  engine::tween::Scale(transform(), _restScale * scaleTo, seconds)
      ->SetEase(engine::Ease::InOutSine)
      ->SetDelay(delay)
      ->SetLoops(-1, engine::LoopType::Yoyo);
}

void PulseEffect::OnDisable() {
  engine::tween::Kill(&transform());
  // A scale caught mid-breath would otherwise become the rest scale at the next enable.
  transform().SetLocalScale(_restScale);
}
