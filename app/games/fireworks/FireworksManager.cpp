/*
 * Hands out pooled fireworks along the drawn path. Start launches FillPool, which adds handlers
 * over successive frames, so drawing can begin while the pool is still filling. PlaceFirework
 * takes a handler from the front of the queue, dresses it and plays it; the handler later returns
 * itself to the back through AddToQueue.
 */
#include "app/games/fireworks/FireworksManager.h"

#include "app/games/common/GameFrame.h"
#include "app/games/fireworks/FireworkHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using VedeZerEdodoz::PluginManager;

namespace Grundle::Fireworks::FireworkDrawing {

void FireworksManager::Start() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelImage);
  _fireworksParent = &engine::GameObject::Create("Fireworks Parent", &transform())->transform();
  _fireworkHandlersQueue.clear();
  StartRoutine(FillPool());
}

engine::Routine FireworksManager::FillPool() {
  for (int i = 0; i < MAX_COUNT; ++i) {
    if (!_fireworkPrefab.build || !_fireworksParent) co_return;
    engine::GameObject* made = _fireworkPrefab.Instantiate(_fireworksParent.Get());
    if (made) {
      made->transform().SetLocalPosition({0, 0, 0});
      if (auto* firework = made->GetComponent<FireworkHandler>()) {
        firework->Stop();
        _fireworkHandlersQueue.emplace_back(firework);
      }
    }
    co_await engine::NextFrame{};
  }
}

void FireworksManager::PlaceFirework(engine::Vec2 pos, bool playSound) {
  // References to destroyed fireworks test false; they are dropped until a live one heads the
  // queue, so Get below does not yield null.
  while (!_fireworkHandlersQueue.empty() && !_fireworkHandlersQueue.front())
    _fireworkHandlersQueue.pop_front();
  if (_fireworkHandlersQueue.empty()) return;
  // Tested before anything is dequeued: after a firework at (0, 0), a point at (1, 1) is about
  // 1.41 away and skipped, while (2, 0) is exactly 2 away and accepted.
  if ((pos - _lastFireworkPos).Length() < MIN_DISTANCE) return;
  FireworkHandler* firework = _fireworkHandlersQueue.front().Get();
  _fireworkHandlersQueue.pop_front();
  firework->SetPosition(pos);
  firework->SetColor(GetFireworkColor());
  firework->CanPlaySound(playSound);
  firework->Play();
  _lastFireworkPos = pos;
}

void FireworksManager::AddToQueue(FireworkHandler* fireworkHandler) {
  if (fireworkHandler) _fireworkHandlersQueue.emplace_back(fireworkHandler);
}

engine::Color FireworksManager::GetFireworkColor() {
  if (_fireworkColors.empty()) return engine::Color::White();
  // Starting from -1 makes the first pick index 0; with three colours the picks run 0, 1, 2, 0.
  _lastColorIndex = (_lastColorIndex + 1) % static_cast<int>(_fireworkColors.size());
  return _fireworkColors[static_cast<size_t>(_lastColorIndex)];
}

void FireworksManager::PlayFireworkSound() const {
  if (auto* facade = PluginManager::Instance()) facade->PlaySoundWithVariation(_fireworkEffect);
}

}  // namespace Grundle::Fireworks::FireworkDrawing
