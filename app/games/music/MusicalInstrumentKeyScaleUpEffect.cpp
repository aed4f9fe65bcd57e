#include "app/games/music/MusicalInstrumentKeyScaleUpEffect.h"

#include <algorithm>

#include "app/games/music/KeyEffectTarget.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void MusicalInstrumentKeyScaleUpEffect::Start() { _target = KeyEffectTarget(*this); }

void MusicalInstrumentKeyScaleUpEffect::OnPressed() { ScaleTo(std::clamp(_scaleFactor, 1.1f, 2.0f)); }
void MusicalInstrumentKeyScaleUpEffect::OnReleased() { ScaleTo(1); }

void MusicalInstrumentKeyScaleUpEffect::ScaleTo(float scale) {
  if (!_target) return;
  if (_tween) _tween->Kill();
  _tween = engine::tween::Scale(*_target, scale, DURATION);
}

void MusicalInstrumentKeyScaleUpEffect::OnDestroy() {
  if (_tween) _tween->Kill();
}
