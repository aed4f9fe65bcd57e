/*
 * Chooses launch points, hands out palette colours in turn and plays a randomly picked burst clip.
 * Start must have measured the screen before GetRandomPos is used. The colour index is kept here,
 * so everyone who asks advances the same cycle.
 */
#include "app/games/fireworks/NinjaGameHandler.h"

#include "app/games/common/GameFrame.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/Random.h"

using VedeZerEdodoz::PluginManager;

namespace Grundle::Fireworks::FireworkNinja {

void NinjaGameHandler::Start() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelImage);
  _screenWidth = ScreenBoundsManager::GetScreenHalfWidth() - kEdgeMargin;
}

engine::Vec3 NinjaGameHandler::GetRandomPos() const {
  auto& random = engine::Random::Shared();
  bool right = random.Value() < 0.5f;
  // With a half width of 6, _screenWidth is 5 and x falls between 2 and 5, negated for the left
  // side.
  float x = random.Range(kCentreGap, _screenWidth);
  return {right ? x : -x, kLaunchY, 0};
}

engine::Color NinjaGameHandler::GetRandomFireworkColor() {
  if (_fireworkColors.empty()) return engine::Color::White();
  // The index starts at -1, so three colours come out as 0, 1, 2, 0.
  _currentColorIndex = (_currentColorIndex + 1) % static_cast<int>(_fireworkColors.size());
  return _fireworkColors[static_cast<size_t>(_currentColorIndex)];
}

void NinjaGameHandler::PlayFireworkSound() const {
  auto* facade = PluginManager::Instance();
  if (!facade || _fireworkAudioClip.empty()) return;
  int pick = engine::Random::Shared().Range(0, static_cast<int>(_fireworkAudioClip.size()));
  facade->PlaySound(_fireworkAudioClip[static_cast<size_t>(pick)]);
}

}  // namespace Grundle::Fireworks::FireworkNinja
