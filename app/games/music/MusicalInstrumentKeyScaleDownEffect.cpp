#include "app/games/music/MusicalInstrumentKeyScaleDownEffect.h"

#include <algorithm>

#include "app/games/music/KeyEffectTarget.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void MusicalInstrumentKeyScaleDownEffect::Start() { _target = KeyEffectTarget(*this); }

void MusicalInstrumentKeyScaleDownEffect::OnPressed() { ScaleTo(std::clamp(_scaleFactor, 0.5f, 2.0f)); }
void MusicalInstrumentKeyScaleDownEffect::OnReleased() { ScaleTo(std::clamp(_scaleAfterRelease, 0.5f, 0.99f)); }

void MusicalInstrumentKeyScaleDownEffect::ScaleTo(float scale) {
  if (!_target) return;
  if (_tween) _tween->Kill();
  _tween = engine::tween::Scale(*_target, scale, DURATION);
}

void MusicalInstrumentKeyScaleDownEffect::OnDestroy() {
  if (_tween) _tween->Kill();
}
