/*
 * Finds the picture once at the start, then turns a press or release into a scale tween and hands
 * it to Play; without a picture nothing happens.
 */
#include "app/games/music/KeyScaleEffect.h"

#include "app/games/music/KeyEffectTarget.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void KeyScaleEffect::Start() { _target = KeyEffectTarget(*this); }

void KeyScaleEffect::OnPressed() { ScaleTo(PressedScale()); }
void KeyScaleEffect::OnReleased() { ScaleTo(ReleasedScale()); }

void KeyScaleEffect::ScaleTo(float scale) {
  if (!_target) return;
  Play(engine::tween::Scale(*_target, scale, DURATION));
}
