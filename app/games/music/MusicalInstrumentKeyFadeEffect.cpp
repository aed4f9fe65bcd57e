/*
 * Press and release hand Play the same colour tween with a different end colour. When
 * KeyEffectTarget returns null, or its object has no sprite renderer, _target stays null and both
 * do nothing.
 */
#include "app/games/music/MusicalInstrumentKeyFadeEffect.h"

#include "app/games/music/KeyEffectTarget.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void MusicalInstrumentKeyFadeEffect::Start() {
  if (engine::Transform* child = KeyEffectTarget(*this))
    _target = child->gameObject().GetComponent<engine::SpriteRenderer>();
}

void MusicalInstrumentKeyFadeEffect::OnPressed() { FadeTo(_fadeColor); }
void MusicalInstrumentKeyFadeEffect::OnReleased() { FadeTo(engine::Color::White()); }

void MusicalInstrumentKeyFadeEffect::FadeTo(engine::Color colour) {
  if (!_target) return;
  // The lambdas keep their own copy of the Ref instead of capturing this, and test it at each
  // call.
  engine::Ref<engine::SpriteRenderer> target = _target;
  Play(
      engine::tween::To<engine::Color>([target] { return target ? target->color() : engine::Color::White(); },
                                       [target](const engine::Color& c) {
                                         if (target) target->SetColor(c);
                                       },
                                       colour, DURATION, _target.Get()));
}
