#pragma once
// One bird of the birds toy: it pops in (grows from nothing over a second) with a little
// hop, and a tap flings it up and towards the middle with a happy wiggle. Hitting the top
// wall, or a side wall above y = -2, counts as a hit; landing on the floor or brushing a
// side wall low down does not, so birds resting at the bottom stay quiet.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

class BirdHandler : public engine::Component, public engine::IPointerDownHandler {
 public:
  static constexpr const char* HAPPY = "Bear_Happy3";
  static constexpr const char* HIT = "Birds01_hiting_wall";
  static constexpr float FORCE = 2.0f;
  static constexpr float SPAWN_IMPULSE = 4.0f;
  static constexpr float SIDE_HIT_MIN_Y = -2.0f;  // side walls count only above this
  static constexpr const char* WALL_TAG = "Wall";

  // Set in the template.
  engine::Ref<engine::SpriteRenderer> _birdSpriteRenderer;
  engine::Ref<engine::Animator> _animator;  // may be absent
  engine::Ref<engine::TrailRenderer> _trailRenderer;

  engine::Event<engine::Vec2> OnHit;
  engine::Event<> OnTap;

  void Init(std::shared_ptr<engine::Sprite> sprite, engine::Color color);

  void OnPointerDown(engine::PointerEventData& eventData) override;

  // The impulse a tap gives a bird at `x`: up and towards the middle.
  static engine::Vec2 TapImpulse(float x);

 protected:
  void Awake() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  bool WantsUpdates() const override { return false; }

 private:
  bool CountsAsHit(const engine::GameObject& wall) const;
  void PlayState(const char* state);

  engine::Ref<engine::Rigidbody2D> _rigidbody2D;
};
