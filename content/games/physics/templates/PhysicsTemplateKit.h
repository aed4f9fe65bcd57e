#pragma once
// Small builders the physics toys' templates share: their sounds and pictures, the full
// screen backdrop every toy sits on, and a plain sprite object.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace content::templates::physics {

// Sorting orders, back to front.
inline constexpr int kBackdropOrder = -100;
inline constexpr int kSceneryOrder = 0;
inline constexpr int kToyOrder = 10;
inline constexpr int kEffectOrder = 20;

// A colour from 0xRRGGBB.
engine::Color Rgb(std::uint32_t rgb, float alpha = 1.0f);

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
std::shared_ptr<engine::Sprite> Picture(const std::string& address);

// A sprite object under `parent` at `position` (world units).
engine::SpriteRenderer* SpriteObject(engine::Transform& parent, const std::string& name,
                                     const std::string& picture, engine::Vec3 position, int order);
// The toy's backdrop texture, centred behind everything and as tall as the screen.
engine::SpriteRenderer* Backdrop(engine::Transform& parent, const std::string& texture);
// A one-shot burst of `count` pictures flying out from the object's place; it removes its
// object when the last particle has gone when `destroyWhenDone`.
engine::ParticleSystem* Burst(engine::GameObject& on, const std::string& picture, int count, float speed,
                              float size, float lifetime, bool destroyWhenDone);

}  // namespace content::templates::physics
