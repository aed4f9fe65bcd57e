/*
 * Runs the base sway's update, then logs the target x while the effect is horizontal.
 */
#include "app/games/popping/jelly/JellyIconBalloonEffect.h"

#include <string>

#include "engine/core/Log.h"

void JellyIconBalloonEffect::Update() {
  SineSway::Update();
  if (_effectType == EffectType::Horizontal) engine::Log::Info("x value is " + std::to_string(_targetPos.x));
}
