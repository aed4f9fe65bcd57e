/*
 * Runs a star's whole life in one coroutine: pop, spin and rise start together, then come the
 * wait, the fade and the removal. With the default times that is 0.35 + 0.5 + 0.45 = 1.3 s.
 */
#include "app/shell/VictoryStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void VictoryStar::Start() { StartRoutine(Life()); }

engine::Routine VictoryStar::Life() {
  engine::Transform& t = transform();
  // Read before the scale is zeroed, as it is the pop's target; x also serves for y.
  float size = t.localScale().x;
  t.SetLocalScale({0, 0, 1});
  engine::tween::Scale(t, engine::Vec3{size, size, 1}, popTime)->SetEase(engine::Ease::OutBack);
  float turn = engine::Random::Shared().Range(-120.0f, 120.0f);
  engine::tween::Rotate(t, {0, 0, turn}, popTime + stayTime + fadeTime,
                        engine::tween::RotateMode::FastBeyond360);
  engine::tween::MoveY(t, t.position().y + rise, popTime + stayTime + fadeTime)
      ->SetEase(engine::Ease::OutSine);
  co_await engine::WaitForSeconds(popTime + stayTime);
  if (auto* sr = GetComponent<engine::SpriteRenderer>()) {
    // The tween callback tests this Ref on each step, in case the renderer goes first.
    engine::Ref<engine::SpriteRenderer> target = sr;
    engine::tween::Float(
        sr->color().a, 0, fadeTime,
        [target](float a) {
          if (!target) return;
          engine::Color c = target->color();
          c.a = a;
          target->SetColor(c);
        },
        sr);
  }
  // Matches the fade's length, and also runs without a renderer, so the star is still removed.
  co_await engine::WaitForSeconds(fadeTime);
  engine::Destroy(&gameObject());
}
