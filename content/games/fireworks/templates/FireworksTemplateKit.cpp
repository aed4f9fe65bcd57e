#include "content/games/fireworks/templates/FireworksTemplateKit.h"

#include <cmath>

#include "app/games/common/PixelExactBackdrop.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "content/games/fireworks/art/FireworksPictures.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Material.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::fireworks {

using namespace engine;

std::shared_ptr<Sprite> Picture(const std::string& address) { return content::ui::Picture(address); }

// Loads the clip at once and returns null after a warning when it is not found, so callers test
// the result before storing it.
std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

Color Hex(std::uint32_t rgb) {
  // Each cast keeps only the low eight bits, which drops the channels above: 0xFF7A3D shifted by 8
  // is 0xFF7A, and the cast leaves 0x7A for green.
  return Color::FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb));
}

std::vector<Color> Colours(std::initializer_list<std::uint32_t> rgb) {
  std::vector<Color> out;
  for (std::uint32_t c : rgb) out.push_back(Hex(c));
  return out;
}

namespace {

// Screen pixels per world unit under a camera of orthographic size `size`; 0 before there is
// a screen.
float ScreenPixelsPerUnit(float size) {
  int height = platform::Services::Display().Height();
  return height > 0 ? static_cast<float>(height) / (2 * size) : 0;
}

}  // namespace

// Sparks move all over the sky, so most frames redraw the sky under most of the window.
// Shown texel for pixel (it is baked as tall as the games show it), it is drawn with the plain
// opaque texture shader and nearest sampling, which software GL fills at about half the
// cost of a smoothed sprite (PixelExactBackdrop keeps it so while the camera shows it texel
// for pixel, and smooths it while the camera zooms). Shown at any other size (a screen of
// another shape), it is smoothed.
GameObject* NightSky(Transform& parent, float scale, Vec2 centre, float restingSize) {
  auto* sky = GameObject::Create("NightSky", &parent);
  sky->transform().SetLocalPosition({centre.x, centre.y, 5});
  auto* sr = sky->AddComponent<SpriteRenderer>();
  auto picture = Picture("FireworksNightSky.png");
  sr->SetSprite(picture);
  sr->SetSortingOrder(kSkyOrder);
  sr->SetMaterial(std::make_shared<gpu::Material>(gpu::shaders::kUnlitTexture));
  if (picture && picture->rect.height > 0) {
    // Tall enough for the screen times `scale`; the picture is wide enough for any phone.
    float unitsHigh = picture->rect.height / picture->pixelsPerUnit;
    float s = 2 * ScreenBoundsManager::CAMERA_ORTHOGRAPHIC_SIZE * scale / unitsHigh;
    const float pixelsPerUnit = ScreenPixelsPerUnit(restingSize);
    if (pixelsPerUnit > 0) {
      // Texel for pixel when that is within a little of the size asked, and never smaller.
      const float exact = picture->pixelsPerUnit / pixelsPerUnit;
      if (exact >= s * 0.98f && exact <= s * 1.1f) s = exact;
    }
    sky->transform().SetLocalScale({s, s, 1});
  }
  sky->AddComponent<PixelExactBackdrop>();
  return sky;
}

ParticleSystem* Sparks(GameObject& go, bool stars) {
  auto* ps = go.AddComponent<ParticleSystem>();
  ps->SetBlend(ParticleBlend::Additive);
  if (auto picture = Picture(stars ? "FireworkStar.png" : "FireworkSpark.png"))
    ps->SetTexture(picture->texture);
  // Sparks already emitted stay where they were born when the object moves on, which is what turns
  // Glow into a trail.
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  ps->SetSortingOrder(kEffectOrder);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = ParticleGradient::Over({1, 1, 1, 1}, {1, 1, 1, 0});
  return ps;
}

ParticleSystem* Burst(GameObject& go, int count, float speedMin, float speedMax, float size, Color a,
                      Color b) {
  ParticleSystem* ps = Sparks(go);
  ps->main.duration = 0.2f;
  ps->main.looping = false;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = ParticleCurve::Between(0.8f, 1.3f);
  ps->main.startSpeed = ParticleCurve::Between(speedMin, speedMax);
  size *= games::fireworks::kSparkCrop;
  ps->main.startSize = ParticleCurve::Between(size * 0.7f, size);
  ps->main.startColor = ParticleGradient::Between(a, b);
  ps->main.gravityModifier = 0.22f;
  ps->main.maxParticles = count;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts.push_back({0, count});
  ps->shape.shapeType = ParticleShapeType::Sphere;
  ps->shape.radius = 0.1f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0.2f);
  return ps;
}

ParticleSystem* Glow(GameObject& go, float rate, float life, float size, bool stars) {
  ParticleSystem* ps = Sparks(go, stars);
  ps->main.duration = 1;
  ps->main.looping = true;
  ps->main.startLifetime = ParticleCurve::Between(life * 0.7f, life);
  ps->main.startSpeed = ParticleCurve::Between(0.1f, 0.6f);
  const float drawn = stars ? size : size * games::fireworks::kSparkCrop;
  ps->main.startSize = ParticleCurve::Between(drawn * 0.6f, drawn);
  ps->main.startRotation = ParticleCurve::Between(0, 360);
  ps->main.maxParticles = static_cast<int>(rate * life) + 8;
  ps->emission.rateOverTime = rate;
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = size * 0.25f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0);
  ps->SetSortingOrder(kTrailOrder);
  return ps;
}

}  // namespace content::templates::fireworks
