/*
 * Records a resting position at Awake and rewrites the position from it in LateUpdate, so offsets
 * do not add up over the frames.
 */
#include "app/util/effects/FloatingEffect.h"

#include <cmath>

#include "engine/core/World.h"

namespace Kavu::GameUtils {

float FloatingEffectBase::Offset() const {
  auto t = static_cast<float>(engine::Time().time());
  // The amplitude is also part of the phase, so changing it shifts the timing too.
  return amplitude * std::sin(startTime + amplitude + speed * t);
}

void FloatingEffect2D::Awake() {
  _targetPos = transform().position();
  _originalY = _targetPos.y;
}

void FloatingEffect2D::LateUpdate() { transform().SetPosition({_targetPos.x, _originalY + Offset(), _targetPos.z}); }

void FloatingEffectUI::Awake() {
  _rect = dynamic_cast<engine::RectTransform*>(&transform());
  // Without a RectTransform the effect does nothing.
  if (!_rect) return;
  _targetPos = engine::Vec3(_rect->anchoredPosition());
  _originalY = _targetPos.y;
}

void FloatingEffectUI::LateUpdate() {
  if (_rect) _rect->SetAnchoredPosition({_targetPos.x, _originalY + Offset()});
}

}  // namespace Kavu::GameUtils
