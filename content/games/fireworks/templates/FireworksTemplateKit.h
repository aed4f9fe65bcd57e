#pragma once
// Builders the fireworks games' templates share: their pictures and sounds, the night
// sky behind them, and the particle effects they are made of (sparks that burst, glow
// that follows, fountains that spray). Every effect bounds its particle count.
#include <memory>
#include <string>
#include <vector>

#include "app/games/common/ScreenBoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace content::templates::fireworks {

// Sorting orders of the games' world pictures (the hub's canvas draws above them all).
inline constexpr int kSkyOrder = -100;
inline constexpr int kEffectOrder = 0;
inline constexpr int kTrailOrder = 10;
inline constexpr int kGuideOrder = 20;

std::shared_ptr<engine::Sprite> Picture(const std::string& address);
std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
// 0xRRGGBB as a colour.
engine::Color Hex(std::uint32_t rgb);
std::vector<engine::Color> Colours(std::initializer_list<std::uint32_t> rgb);

// The night sky sprite, at least `scale` times the screen's height, centred at `centre`.
// `restingSize`: the camera's orthographic size when the sky is looked at longest (the
// surprise show's zoomed-out camera); where the picture shown texel for pixel at that size
// is not much larger than asked, it is shown so.
engine::GameObject* NightSky(engine::Transform& parent, float scale = 1.08f, engine::Vec2 centre = {},
                             float restingSize = ScreenBoundsManager::CAMERA_ORTHOGRAPHIC_SIZE);

// A particle system on `go`, additive, drawn with the spark (or the star) picture.
engine::ParticleSystem* Sparks(engine::GameObject& go, bool stars = false);
// A one-shot burst of `count` sparks thrown out in every direction at `speedMin..speedMax`,
// falling a little; not playing until asked.
engine::ParticleSystem* Burst(engine::GameObject& go, int count, float speedMin, float speedMax, float size,
                              engine::Color a, engine::Color b);
// A glow left behind as its object moves: `rate` sparks a second, each living `life` seconds.
engine::ParticleSystem* Glow(engine::GameObject& go, float rate, float life, float size, bool stars = false);

}  // namespace content::templates::fireworks
