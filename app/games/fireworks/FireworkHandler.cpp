/*
 * Runs one firework through its cycle: the manager positions, colours and plays it, then Burst
 * waits, starts the particles, polls until they end and hands the handler back through AddToQueue.
 * The busy flag covers the span from Play to that return.
 */
#include "app/games/fireworks/FireworkHandler.h"

#include "app/games/fireworks/FireworksManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Grundle::Fireworks::FireworkDrawing {

void FireworkHandler::Awake() {
  _particleSystem = GetComponent<engine::ParticleSystem>();
  // A prefab whose particles start by themselves is silenced here, so nothing shows before Burst.
  Stop();
}

void FireworkHandler::SetPosition(engine::Vec2 pos) { transform().SetPosition({pos.x, pos.y, 0}); }

void FireworkHandler::SetColor(engine::Color color) {
  if (_particleSystem) _particleSystem->main.startColor = color;
}

void FireworkHandler::Play() {
  _busy = true;
  StartRoutine(Burst());
}

void FireworkHandler::Stop() {
  if (_particleSystem) _particleSystem->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
}

engine::Routine FireworkHandler::Burst() {
  co_await engine::WaitForSeconds(kFireworkDelay);
  if (_particleSystem) _particleSystem->Play();
  if (_canPlaySound)
    if (auto* manager = FireworksManager::Instance()) manager->PlayFireworkSound();
  while (_particleSystem && _particleSystem->isPlaying()) co_await engine::NextFrame{};
  // Cleared before queueing, so a handler is idle by the time the manager can reuse it.
  _busy = false;
  if (auto* manager = FireworksManager::Instance()) manager->AddToQueue(this);
}

}  // namespace Grundle::Fireworks::FireworkDrawing
