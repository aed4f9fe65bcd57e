/*
 * Keeps one rocket flying in a repeating cycle. StartUp holds it still and without sparks until
 * the frame is revealed, then Reset places, colours and launches it. From there it either falls to
 * kFallenOutY, where LateUpdate calls Reset at once, or is cut by a pointer, where
 * PlayFireworkEffect bursts it and calls Reset after a random pause. The flying flag and the
 * collider's enabled state keep these two paths apart.
 */
#include "app/games/fireworks/NinjaFireworkHandler.h"

#include "app/games/common/GameFrame.h"
#include "app/games/common/ParticleColorHandler.h"
#include "app/games/fireworks/NinjaGameHandler.h"
#include "app/games/fireworks/NinjaSwipeHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/PointerEventData.h"

namespace Grundle::Fireworks::FireworkNinja {

void NinjaFireworkHandler::Awake() {
  SingletonBehaviour::Awake();
  _collider2D = GetComponent<engine::Collider2D>();
  _rigidbody2D = GetComponent<engine::Rigidbody2D>();
  _collectableParticleSystem = GetComponent<engine::ParticleSystem>();
  _collectableParticleColorHandler = GetComponent<ParticleColorHandler>();
}

void NinjaFireworkHandler::Start() { StartRoutine(StartUp()); }

void NinjaFireworkHandler::ShowBurst(bool on) {
  if (_fireworkEffect) _fireworkEffect->gameObject().SetActive(on);
}

engine::Routine NinjaFireworkHandler::StartUp() {
  if (_collectableParticleSystem)
    _collectableParticleSystem->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  if (_fireworkEffect) _fireworkEffect->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  ShowBurst(false);
  if (_collider2D) _collider2D->SetEnabled(false);
  if (_rigidbody2D) _rigidbody2D->SetBodyType(engine::RigidbodyType2D::Static);
  co_await engine::WaitUntil([] { return GameFrame::IsRevealed(); });
  co_await engine::WaitForSeconds(engine::Random::Shared().Range(0.0f, kMaxStartDelay));
  Reset();
}

void NinjaFireworkHandler::Reset() {
  // A Static body is not moved by the simulation while it is being repositioned; AddForce turns it
  // Dynamic again.
  if (_rigidbody2D) _rigidbody2D->SetBodyType(engine::RigidbodyType2D::Static);
  engine::Vec3 start = NinjaGameHandler::Instance() ? NinjaGameHandler::Instance()->GetRandomPos()
                                                    : engine::Vec3{kPushXMin, NinjaGameHandler::kLaunchY, 0};
  transform().SetPosition(start);
  // The body gets the same start as the transform, so the two agree before the launch.
  if (_rigidbody2D) _rigidbody2D->SetPosition({start.x, start.y});
  SetColor();
  if (_collectableParticleSystem) _collectableParticleSystem->Play();
  ShowBurst(false);
  if (_collider2D) _collider2D->SetEnabled(true);
  AddForce();
  _flying = true;
}

void NinjaFireworkHandler::SetColor() {
  // Kept in a field because the swipe trail takes on this colour when the rocket is cut; without a
  // game the previous colour stays.
  if (auto* game = NinjaGameHandler::Instance()) _currentColor = game->GetRandomFireworkColor();
  if (_collectableParticleColorHandler) _collectableParticleColorHandler->SetColor(_currentColor);
}

void NinjaFireworkHandler::AddForce() {
  if (!_rigidbody2D) return;
  _rigidbody2D->SetBodyType(engine::RigidbodyType2D::Dynamic);
  auto& random = engine::Random::Shared();
  // Starts left of x = 0 draw from the range as given and the others from its mirror image, so
  // with positive limits the rocket leans towards the middle.
  float x = transform().position().x < 0 ? random.Range(kPushXMin, kPushXMax)
                                         : random.Range(-kPushXMax, -kPushXMin);
  float y = random.Range(kPushYMin, kPushYMax);
  _rigidbody2D->AddForce({x, y}, engine::ForceMode2D::Impulse);
}

void NinjaFireworkHandler::LateUpdate() {
  // The flag keeps this from relaunching a rocket that still waits for its first launch or is
  // already bursting.
  if (_flying && transform().position().y <= kFallenOutY) Reset();
}

void NinjaFireworkHandler::OnPointerEnter(engine::PointerEventData& eventData) {
  // A finger on the glass cuts; a desktop mouse merely hovering does not.
  if (eventData.pointerId == engine::PointerEventData::kHoverPointerId) return;
  // PlayFireworkEffect disables the collider and Reset enables it again, so touches between the
  // two start no further burst.
  if (!_collider2D || !_collider2D->enabled()) return;
  StartRoutine(PlayFireworkEffect());
}

engine::Routine NinjaFireworkHandler::PlayFireworkEffect() {
  _flying = false;
  if (_rigidbody2D) _rigidbody2D->SetBodyType(engine::RigidbodyType2D::Static);
  if (_collectableParticleSystem) _collectableParticleSystem->Stop();
  if (_collider2D) _collider2D->SetEnabled(false);
  // Reset switched the burst object off, so it is activated before its particles are played.
  ShowBurst(true);
  if (_fireworkEffect) _fireworkEffect->Play();
  if (auto* game = NinjaGameHandler::Instance()) game->PlayFireworkSound();
  engine::Log::Info("Firework rocket burst");
  if (auto* trail = NinjaSwipeHandler::Instance()) trail->ChangeColor(_currentColor);
  co_await engine::WaitForSeconds(engine::Random::Shared().Range(kRelaunchMin, kRelaunchMax));
  Reset();
}

}  // namespace Grundle::Fireworks::FireworkNinja
