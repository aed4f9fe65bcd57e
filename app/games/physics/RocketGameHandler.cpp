/*
 * Supplies a random rocket picture and makes the explosions. GenerateExplosionEffect places a new
 * effect under the shared parent, tints it with the next colour of the cycle and plays the sound.
 */
#include "app/games/physics/RocketGameHandler.h"

#include "app/games/common/GameFrame.h"
#include "app/games/common/ParticleColorHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void RocketGameHandler::Awake() {
  // An override replaces the base version, so the singleton's own Awake has to be called
  // explicitly.
  SingletonBehaviour::Awake();
  // Made when created, so a rocket tapped in its very first frame has somewhere to burst.
  _effectParentTransform = &engine::GameObject::Create("Effects", &transform())->transform();
}

void RocketGameHandler::Start() { GameFrame::ChangeUpperPanelImage(_notificationPanelImage); }

std::shared_ptr<engine::Sprite> RocketGameHandler::GetRandomRocketSprite() const {
  if (_rocketSprites.empty()) return nullptr;
  int pick = engine::Random::Shared().Range(0, static_cast<int>(_rocketSprites.size()));
  return _rocketSprites[static_cast<size_t>(pick)];
}

engine::Color RocketGameHandler::NextColor() {
  if (_explosionColors.empty()) return engine::Color::White();
  // Colours are taken in turn and wrap round: with three of them, index 2 is followed by 0.
  _currentColorIndex = (_currentColorIndex + 1) % static_cast<int>(_explosionColors.size());
  return _explosionColors[static_cast<size_t>(_currentColorIndex)];
}

engine::GameObject* RocketGameHandler::GenerateExplosionEffect(engine::Vec3 effectPos) {
  if (!_explosionEffect.build) return nullptr;
  engine::GameObject* effect = _explosionEffect.Instantiate(_effectParentTransform.Get());
  // With no effect made, the caller gets null, no sound plays and the colour cycle does not move
  // on.
  if (!effect) return nullptr;
  effect->transform().SetPosition({effectPos.x, effectPos.y, 0});
  // The colour is taken before the tint component is looked for, so an effect without one still
  // uses up its turn.
  engine::Color colour = NextColor();
  if (auto* tint = effect->GetComponent<ParticleColorHandler>()) tint->SetColor(colour);
  PlayRocketSound();
  return effect;
}

void RocketGameHandler::PlayRocketSound() {
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySoundWithVariation(_rocketEffect);
}
