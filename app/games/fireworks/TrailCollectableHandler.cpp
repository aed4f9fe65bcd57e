/*
 * Runs one collectable through a cycle of hiding, waiting and showing. Start hides it and launches
 * Respawn, which waits, picks a place and colour and enables the collider; OnPointerEnter bursts
 * it, disables the collider and launches Respawn again. The collider's enabled flag is the state
 * that IsReady reads, so a second Respawn is not started while one is waiting.
 */
#include "app/games/fireworks/TrailCollectableHandler.h"

#include <algorithm>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/fireworks/StarTrailHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/PointerEventData.h"

namespace Grundle::Fireworks::StarTrail {

void TrailCollectableHandler::Awake() {
  SingletonBehaviour::Awake();
  _collider2D = GetComponent<engine::Collider2D>();
  _collectableParticleSystem = GetComponent<engine::ParticleSystem>();
  // The visible sky less a margin: a collectable never shows up under a panel or half
  // off the screen.
  _screenWidth = std::max(0.0f, ScreenBoundsManager::GetScreenHalfWidth() - kSideMargin);
  // A half height of 5 lets y range from -2.4 to 2.4. The floor of 0 keeps the range from turning
  // inside out on a screen smaller than the margin.
  _screenHeight = std::max(0.0f, ScreenBoundsManager::GetScreenHalfHeight() - kTopBottomMargin);
}

void TrailCollectableHandler::Start() {
  if (_collectableParticleSystem)
    _collectableParticleSystem->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  if (_fireworkEffect) {
    _fireworkEffect->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
    _fireworkEffect->gameObject().SetActive(false);
  }
  if (_collider2D) _collider2D->SetEnabled(false);
  StartRoutine(Respawn());
}

// Without a collider this stays false and the object can't be collected.
bool TrailCollectableHandler::IsReady() const { return _collider2D && _collider2D->enabled(); }

engine::Routine TrailCollectableHandler::Respawn() {
  // The same wait serves as the delay at the start and as the time a burst has to play.
  co_await engine::WaitForSeconds(kWaitSeconds);
  auto& random = engine::Random::Shared();
  float x = random.Range(-_screenWidth, _screenWidth);
  float y = random.Range(-_screenHeight, _screenHeight);
  transform().SetPosition({x, y, 0});
  // An empty palette leaves the colour as it was, white at first.
  if (!_collectableColors.empty()) {
    int pick = random.Range(0, static_cast<int>(_collectableColors.size()));
    _currentColor = _collectableColors[static_cast<size_t>(pick)];
  }
  if (_collectableParticleSystem) _collectableParticleSystem->Play();
  if (_fireworkEffect) _fireworkEffect->gameObject().SetActive(false);
  // Enabled last, so a finger can only meet the collectable once its new place and colour are set.
  if (_collider2D) _collider2D->SetEnabled(true);
}

void TrailCollectableHandler::OnPointerEnter(engine::PointerEventData& eventData) {
  if (eventData.pointerId == engine::PointerEventData::kHoverPointerId) return;  // a hovering mouse
  if (!IsReady()) return;
  if (_collectableParticleSystem) _collectableParticleSystem->Stop();
  if (_collider2D) _collider2D->SetEnabled(false);
  if (_fireworkEffect) {
    // The effect's object was switched off by Start or Respawn and has to be active before it
    // plays.
    _fireworkEffect->gameObject().SetActive(true);
    _fireworkEffect->Play();
  }
  if (auto* trail = StarTrailHandler::Instance()) trail->ChangeColor(_currentColor);
  engine::Log::Info("Star collected: " + gameObject().name());
  StartRoutine(Respawn());
}

}  // namespace Grundle::Fireworks::StarTrail
