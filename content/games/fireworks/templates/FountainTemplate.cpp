/*
 * Builds the fountain game on tab index 1: a night sky, a canvas with a row of launchers, and a
 * handler on the root that holds what they need. Each launcher is a transparent touch area with a
 * picture inside. The spray is passed as a template rather than built here, so the scene starts
 * with no fountain in it. Launchers and colours are filled in step, so one index serves both.
 */
#include "app/games/common/ParticleColorHandler.h"
#include "app/games/fireworks/FountainHandler.h"
#include "app/games/fireworks/FountainTouchHandler.h"
#include "content/games/fireworks/FireworksTabs.h"
#include "content/games/fireworks/art/FireworksPictures.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "content/games/fireworks/templates/FireworksTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace content::templates::fireworks {

using namespace engine;
using namespace Grundle::Fireworks::FountainGame;
namespace kit = content::ui;

namespace {

// Five units more than a launcher's width, so neighbouring touch areas do not overlap.
constexpr float kLauncherSpacing = 205;   // canvas units
constexpr Vec2 kLauncherSize{200, 230};   // the touch area of a launcher
constexpr float kLauncherY = 340;         // its bottom, above the hub's tabs
constexpr int kFountainCanvasOrder = 20;  // above the sparks, below the hub's canvas

// One fountain: sparks shot up in a narrow cone that fall back under gravity. It plays
// for 1.5 seconds and then the launcher may fire again.
GameObject* BuildFountainSpray(Transform* parent) {
  auto* go = GameObject::Create("FountainSpray", parent);
  ParticleSystem* ps = Sparks(*go);
  ps->main.duration = 1.5f;
  ps->main.looping = false;
  // The spray stays still until something plays it.
  ps->main.playOnAwake = false;
  ps->main.startLifetime = ParticleCurve::Between(1.1f, 1.5f);
  ps->main.startSpeed = ParticleCurve::Between(8.5f, 11.5f);
  // Sparks does not allow for the cropped picture as Burst and Glow do, so the sizes are scaled
  // here: 0.38 to 0.62 becomes 0.285 to 0.465.
  ps->main.startSize = ParticleCurve::Between(0.38f, 0.62f).Scaled(games::fireworks::kSparkCrop);
  ps->main.gravityModifier = 0.55f;
  // Above the 48 * 1.5 = 72 sparks one run emits, so the cap does not cut the spray short. Raise
  // it along with the rate or the duration.
  ps->main.maxParticles = 80;
  ps->emission.rateOverTime = 48;
  ps->shape.shapeType = ParticleShapeType::Cone;
  ps->shape.angle = 11;
  ps->shape.radius = 0.15f;
  // Tips the cone from its forward axis to point straight up.
  ps->shape.rotation = {-90, 0, 0};
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0.2f);
  go->AddComponent<ParticleColorHandler>()->_particleSystems = {ps};
  return go;
}

// A launcher: an invisible touch area with the launcher's picture as its first child.
RectTransform* Launcher(Transform& row, int index) {
  float x = (index - (games::fireworks::kFountainCount - 1) / 2.0f) * kLauncherSpacing;
  engine::Image* area =
      kit::Image(row, "Launcher" + std::to_string(index + 1), {x, kLauncherY}, kLauncherSize);
  auto& rect = static_cast<RectTransform&>(area->transform());
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  // Only the alpha is zero; the image stays a raycast target, while the picture inside is taken
  // out of touch handling.
  area->SetColor({1, 1, 1, 0});
  engine::Image* picture =
      kit::Image(rect, "Picture", {0, 0}, {200, 200}, games::fireworks::FountainLauncherAddress(index));
  picture->SetRaycastTarget(false);
  picture->SetPreserveAspect(true);
  rect.gameObject().AddComponent<FountainTouchHandler>();
  return &rect;
}

}  // namespace

GameObject* BuildFountain(Transform* parent) {
  // The index must match this builder's place in TabGameBuilder's table and the panel address
  // below.
  const auto& tab = games::fireworks::FireworksTabs()[1];
  auto* root = GameObject::Create(tab.templateName, parent);
  NightSky(root->transform());
  Canvas* canvas = kit::CanvasRoot(&root->transform(), "FountainCanvas", kFountainCanvasOrder);
  auto* game = root->AddComponent<FountainHandler>();
  game->_canvas = canvas;
  game->_fountainParticleEffect = ObjectTemplate{"FountainSpray", BuildFountainSpray};
  // A clip that fails to load is left out, so the list holds no nulls but may be shorter than the
  // count, and a position in it need not equal the variant number.
  for (int v = 0; v < games::fireworks::kFountainSoundCount; ++v)
    if (auto clip = Sound(games::fireworks::FountainSoundAddress(v))) game->_fountainEffect.push_back(clip);
  for (int i = 0; i < games::fireworks::kFountainCount; ++i) {
    game->_fountainLaunchers.emplace_back(Launcher(canvas->transform(), i));
    // The launcher pictures are baked from the same FountainColour(i), which keeps each colour
    // matched to its bowl.
    game->_fountainColors.push_back(Hex(games::fireworks::FountainColour(i)));
  }
  game->_notificationPanelImage = Picture(games::fireworks::UpperPanelAddress(1));
  return root;
}

}  // namespace content::templates::fireworks
