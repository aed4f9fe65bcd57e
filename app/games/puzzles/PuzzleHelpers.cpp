/*
 * Stateless helpers that put up with missing parts: without the object, component, clip or sound
 * player they need, they do nothing or return a zero value.
 */
#include "app/games/puzzles/PuzzleHelpers.h"

#include "app/plugin/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace puzzles {

void PlayClip(const Clip& clip) {
  SoundManager* sm = SoundManager::Instance();
  if (sm && clip) sm->PlaySound(clip);
}

void PlayAny(const std::vector<Clip>& clips) {
  // An empty list has to leave here, as there is no valid index to draw.
  if (clips.empty()) return;
  PlayClip(clips[engine::Random::Shared().Range(0, static_cast<int>(clips.size()))]);
}

void SetSpriteColor(engine::GameObject* object, engine::Color colour) {
  if (!object) return;
  if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->SetColor(colour);
}

void SetSpriteAlpha(engine::GameObject* object, float alpha) {
  if (!object) return;
  if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) {
    // Starts from the current colour so that red, green and blue are kept.
    engine::Color c = renderer->color();
    c.a = alpha;
    renderer->SetColor(c);
  }
}

float SpriteAlpha(const engine::GameObject* object) {
  auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
  // A missing object or renderer gives 0, the same as a fully transparent sprite.
  return renderer ? renderer->color().a : 0;
}

void SetColliderOn(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
}

engine::Vec3 ScreenToWorld(engine::Vec3 screen) {
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera the result is the world origin, which callers can't tell from a real
  // point there.
  if (!camera) return {};
  engine::Vec3 world = camera->ScreenToWorldPoint(screen);
  world.z = 0;
  return world;
}

}  // namespace puzzles
