/*
 * Turns taps and wall collisions into impulses, animation states and events. Init dresses the
 * bird, starts its growth and gives the first push; after that a tap flings it and a collision is
 * reported if CountsAsHit accepts the wall. Sounds and effects are left to the listeners of OnTap
 * and OnHit.
 */
#include "app/games/physics/BirdHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kDarken = 0.2f;
constexpr float kGrowSeconds = 1.0f;
}  // namespace

// Init and taps skip their push while this is unset, so it must be fetched before Init is called.
void BirdHandler::Awake() { _rigidbody2D = GetComponent<engine::Rigidbody2D>(); }

void BirdHandler::Init(std::shared_ptr<engine::Sprite> sprite, engine::Color color) {
  if (_birdSpriteRenderer) _birdSpriteRenderer->SetSprite(std::move(sprite));
  if (_trailRenderer) {
    _trailRenderer->endColor = color;
    // Each channel drops by 0.2, so a red of 0.8 becomes 0.6, while alpha is set to 1 whatever the
    // given colour holds.
    _trailRenderer->startColor = {color.r - kDarken, color.g - kDarken, color.b - kDarken, 1};
  }
  transform().SetLocalScale({0, 0, 0});
  engine::tween::Scale(transform(), 1.0f, kGrowSeconds);
  if (_rigidbody2D) _rigidbody2D->AddForce({0, SPAWN_IMPULSE}, engine::ForceMode2D::Impulse);
}

engine::Vec2 BirdHandler::TapImpulse(float x) {
  auto& random = engine::Random::Shared();
  // At x = -2 the bird goes right by 3 to 5, at x = 0 or more it goes left by as much; FORCE then
  // doubles both parts, making the upward impulse 10 to 16.
  float sideways = x < 0 ? random.Range(3.0f, 5.0f) : random.Range(-5.0f, -3.0f);
  float up = random.Range(5.0f, 8.0f);
  return engine::Vec2{sideways, up} * FORCE;
}

void BirdHandler::OnPointerDown(engine::PointerEventData&) {
  StopAllRoutines();
  OnTap.Invoke();
  PlayState(HAPPY);
  if (_rigidbody2D)
    _rigidbody2D->AddForce(TapImpulse(transform().position().x), engine::ForceMode2D::Impulse);
}

bool BirdHandler::CountsAsHit(const engine::GameObject& wall) const {
  const std::string& name = wall.name();
  if (name.find("Top") != std::string::npos) return true;
  bool side = name.find("Left") != std::string::npos || name.find("Right") != std::string::npos;
  return side && transform().position().y > SIDE_HIT_MIN_Y;
}

void BirdHandler::OnCollisionEnter2D(engine::Collision2D& collision) {
  const engine::GameObject& other = collision.gameObject();
  if (!other.CompareTag(WALL_TAG) || !CountsAsHit(other)) return;
  engine::Vec3 here = transform().position();
  OnHit.Invoke({here.x, here.y});
  PlayState(HIT);
}

void BirdHandler::PlayState(const char* state) {
  if (_animator) _animator->Play(state);
}
