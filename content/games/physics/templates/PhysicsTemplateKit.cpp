/*
 * Loads pictures and sounds by address and assembles them into configured objects for the physics
 * toys' templates. Backdrop starts from SpriteObject and then swaps in a sprite scaled to the
 * screen, while Burst sets up a particle system on an object the caller already has. A missing
 * sound or backdrop texture is logged and building carries on. The builders return raw pointers to
 * the new component so the caller can go on adjusting it, as the ball pit does when it turns its
 * slopes.
 */
#include "content/games/physics/templates/PhysicsTemplateKit.h"

#include "app/games/common/PixelExactBackdrop.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::physics {

using namespace engine;

// Each byte becomes a fraction of 255, so 0xFF8000 gives red 1, green about 0.5 and blue 0. Bits
// above the low 24 are ignored; opacity comes from `alpha` alone.
Color Rgb(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Returns null after the warning when the clip can't be loaded.
std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

std::shared_ptr<Sprite> Picture(const std::string& address) { return content::ui::Picture(address); }

SpriteRenderer* SpriteObject(Transform& parent, const std::string& name, const std::string& picture,
                             Vec3 position, int order) {
  auto* go = GameObject::Create(name, &parent);
  go->transform().SetPosition(position);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite(Picture(picture));
  sr->SetSortingOrder(order);
  return sr;
}

SpriteRenderer* Backdrop(Transform& parent, const std::string& texture) {
  SpriteRenderer* backdrop = SpriteObject(parent, "Background", "", {0, 0, 5}, kBackdropOrder);
  auto baked = AssetCatalog::Current().LoadNow<Texture2D>(texture);
  if (!baked) Log::Warning("Texture " + texture + " is missing");
  // As tall as the screen's 15.36 units, whatever the texture's height (null without a GPU).
  if (baked && baked->texture()) {
    // A texture 1536 pixels high gets 100 pixels per unit and one of 3072 gets 200, so both stand
    // 15.36 units tall.
    const float pixelsPerUnit = static_cast<float>(baked->texture()->Height()) / 15.36f;
    backdrop->SetSprite(Sprite::Create(baked->texture(), {}, {0.5f, 0.5f}, pixelsPerUnit));
  }
  backdrop->gameObject().AddComponent<PixelExactBackdrop>();
  return backdrop;
}

ParticleSystem* Burst(GameObject& on, const std::string& picture, int count, float speed, float size,
                      float lifetime, bool destroyWhenDone) {
  auto* ps = on.AddComponent<ParticleSystem>();
  ps->main.duration = lifetime;
  ps->main.looping = false;
  ps->main.startLifetime = ParticleCurve::Between(lifetime * 0.6f, lifetime);
  ps->main.startSpeed = ParticleCurve::Between(speed * 0.5f, speed);
  ps->main.startSize = ParticleCurve::Between(size * 0.6f, size);
  ps->main.startRotation = ParticleCurve::Between(0, 360);
  ps->main.gravityModifier = 0.25f;
  // Particles already in flight stay on their own paths if the object moves.
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  ps->main.maxParticles = count;
  ps->main.stopAction = destroyWhenDone ? ParticleStopAction::Destroy : ParticleStopAction::None;
  // No steady stream: the single burst at time 0 emits everything, which is why `count` is also
  // enough for maxParticles.
  ps->emission.rateOverTime = ParticleCurve(0);
  ps->emission.bursts = {ParticleBurst{0, count, 1, 0.01f}};
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 0.2f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0.2f);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = ParticleGradient::Over(Color::White(), Color{1, 1, 1, 0});
  if (auto sprite = Picture(picture)) ps->SetTexture(sprite->texture);
  ps->SetSortingOrder(kEffectOrder);
  return ps;
}

}  // namespace content::templates::physics
