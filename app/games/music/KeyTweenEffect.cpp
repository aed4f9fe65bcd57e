/*
 * Holds the latest tween so that the next one, or destruction, can end it.
 */
#include "app/games/music/KeyTweenEffect.h"

void KeyTweenEffect::Play(engine::TweenHandle next) {
  if (_tween) _tween->Kill();
  _tween = std::move(next);
}

void KeyTweenEffect::OnDestroy() {
  if (_tween) _tween->Kill();
}
