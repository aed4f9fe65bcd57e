/*
 * A tap runs the whole change in one call: pause, burst, jump back, new sprite, restart.
 * RocketGameHandler supplies the burst and the sprite; without it the path steps still run and the
 * sprite stays.
 */
#include "app/games/physics/RocketHandler.h"

#include "app/games/physics/PathAnimation.h"
#include "app/games/physics/RocketGameHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void RocketHandler::Awake() {
  if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!_path) _path = GetComponent<PathAnimation>();
}

void RocketHandler::Start() { TakeNewLook(); }

void RocketHandler::TakeNewLook() {
  auto* game = RocketGameHandler::Instance();
  if (game && _spriteRenderer) _spriteRenderer->SetSprite(game->GetRandomRocketSprite());
}

void RocketHandler::OnPointerDown(engine::PointerEventData&) {
  if (_path) _path->Pause();
  // The burst takes the rocket's position, so it must come before the jump to the first waypoint.
  if (auto* game = RocketGameHandler::Instance()) game->GenerateExplosionEffect(transform().position());
  if (_path && !_path->waypoints.empty()) transform().SetPosition(_path->waypoints.front());
  TakeNewLook();
  if (_path) _path->Restart();
}
