/*
 * Builds the fountains and then opens the game to touches. SetUp is a routine because launcher
 * positions are read only after the canvas layout; it creates the parent, generates the fountains
 * and gives each particle system to its launcher's touch handler, which later calls back into
 * PlayFountainEffect. The active flag is raised last.
 */
#include "app/games/fireworks/FountainHandler.h"

#include "app/games/common/GameFrame.h"
#include "app/games/common/ParticleColorHandler.h"
#include "app/games/fireworks/FountainTouchHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/render/particles/ParticleSystem.h"

using VedeZerEdodoz::PluginManager;

namespace Grundle::Fireworks::FountainGame {

// The function-local static ties the flag to the class, not to an instance, so it outlives each
// game until ResetRunState clears it.
bool& FountainHandler::GameActiveFlag() {
  static bool active = false;
  return active;
}

void FountainHandler::Awake() {
  engine::Log::Info("Fountain handler awake");
  SingletonBehaviour::Awake();
  GameFrame::RenderThroughMainCamera(_canvas.Get());
}

void FountainHandler::Start() { StartRoutine(SetUp()); }

engine::Routine FountainHandler::SetUp() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelImage);
  engine::Log::Info("Start me Aaya kya");
  // By the end of the frame the canvas has laid the launchers out.
  co_await engine::WaitForEndOfFrame{};
  _fountainParticleEffectsParent =
      &engine::GameObject::Create("Fountain Particle Effects", &transform())->transform();
  GenerateFountainParticleEffects();
  StartGame();
}

void FountainHandler::GenerateFountainParticleEffects() {
  // Launcher i takes colour i, so lists of different length stop the generation before any
  // fountain is made; SetUp still marks the game active afterwards.
  if (_fountainLaunchers.size() != _fountainColors.size()) {
    engine::Log::Error("Fountain launcher is not equal to fountain colors count!");
    return;
  }
  for (size_t i = 0; i < _fountainLaunchers.size(); ++i) {
    engine::RectTransform* launcher = _fountainLaunchers[i].Get();
    if (!launcher || !_fountainParticleEffect.build) continue;
    engine::Vec3 at = launcher->position();
    engine::Log::Info("Fountain launcher " + std::to_string(i) + " at x " + std::to_string(at.x));
    engine::GameObject* fountain = _fountainParticleEffect.Instantiate(_fountainParticleEffectsParent.Get());
    if (!fountain) continue;
    // Only x follows the launcher; the height is the same for every fountain.
    fountain->transform().SetPosition({at.x, PARTICLE_EFFECT_Y_POS, 0});
    if (auto* colours = fountain->GetComponent<ParticleColorHandler>()) colours->SetColor(_fountainColors[i]);
    if (auto* touch = launcher->gameObject().GetComponent<FountainTouchHandler>())
      touch->SetParticleSystem(fountain->GetComponent<engine::ParticleSystem>());
  }
}

void FountainHandler::PlayFountainEffect() const {
  auto* facade = PluginManager::Instance();
  if (!facade || _fountainEffect.empty()) return;
  // The pick relies on Range leaving out its upper bound: with three clips it must be 0, 1 or 2 to
  // index the vector.
  int pick = engine::Random::Shared().Range(0, static_cast<int>(_fountainEffect.size()));
  facade->PlaySound(_fountainEffect[static_cast<size_t>(pick)]);
}

}  // namespace Grundle::Fireworks::FountainGame
