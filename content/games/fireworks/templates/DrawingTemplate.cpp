/*
 * Builds the object tree for the game on tab index 2. The root's manager is handed what it works
 * with: a template for one burst, the pop sound, a palette and the tab's panel picture. A separate
 * trail object carries the swipe handler, which also holds the hand guide and its heart-shaped
 * path. The code only creates objects and fills in their fields; play is left to the app
 * components.
 */
#include <cmath>

#include "app/games/fireworks/DrawingGuideMotion.h"
#include "app/games/fireworks/DrawingSwipeHandler.h"
#include "app/games/fireworks/FireworkHandler.h"
#include "app/games/fireworks/FireworksManager.h"
#include "content/games/fireworks/FireworksTabs.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "content/games/fireworks/templates/FireworksTemplateKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::fireworks {

using namespace engine;
using namespace Grundle::Fireworks::FireworkDrawing;

namespace {

// A drawn firework: a round burst of sparks; the manager gives it its colour.
GameObject* BuildDrawnFirework(Transform* parent) {
  auto* go = GameObject::Create("DrawnFirework", parent);
  ParticleSystem* ps = Burst(*go, 24, 2.8f, 5.6f, 0.65f, Color::White(), Color::White());
  // Has to come after Burst, which sets its own lifetime of 0.8 to 1.3 seconds; this shorter one
  // replaces it.
  ps->main.startLifetime = ParticleCurve::Between(0.55f, 0.85f);
  go->AddComponent<FireworkHandler>();
  return go;
}

// The guide's loop: a big heart over the middle of the sky, its points a little more
// than the fireworks' spacing apart so each step sets one down.
std::vector<Vec2> HeartPath() {
  std::vector<Vec2> points;
  constexpr int kPoints = 14;
  for (int i = 0; i < kPoints; ++i) {
    // A heart curve, scaled by 0.2 and lifted by 0.8. Step 0 gives y = 13 - 5 - 2 - 1 = 5, so the
    // notch is at (0, 1.8); step 7 gives -17, so the tip is at (0, -2.6). The first point is not
    // repeated at the end.
    float t = 2 * kPi * static_cast<float>(i) / kPoints;
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    points.push_back({x * 0.2f, y * 0.2f + 0.8f});
  }
  return points;
}

GameObject* Guide(Transform& root) {
  auto* guide = GameObject::Create("DrawingGuide", &root);
  guide->transform().SetLocalPosition({0, 0, -1});
  auto* hand = GameObject::Create("Hand", &guide->transform());
  // The fingertip is the guide's point.
  hand->transform().SetLocalPosition({0.15f, -0.7f, 0});
  auto* sr = hand->AddComponent<SpriteRenderer>();
  sr->SetSprite(Picture("DrawingGuideHand.png"));
  sr->SetSortingOrder(kGuideOrder);
  guide->AddComponent<DrawingGuideMotion>()->path = HeartPath();
  return guide;
}

}  // namespace

GameObject* BuildFireworkDrawing(Transform* parent) {
  // Index 2 must match this builder's place in TabGameBuilder's table and the panel address below.
  // The lookup is unchecked, so the list needs at least three tabs.
  const auto& tab = games::fireworks::FireworksTabs()[2];
  auto* root = GameObject::Create(tab.templateName, parent);
  auto* manager = root->AddComponent<FireworksManager>();
  manager->_fireworkPrefab = ObjectTemplate{"DrawnFirework", BuildDrawnFirework};
  manager->_fireworkEffect = Sound(games::fireworks::kDrawingFireworkSound);
  manager->_fireworkColors = Colours({0xFF4F6D, 0xFF9F1C, 0xFFE14D, 0x3BE07A, 0x38C8FF, 0x7A6BFF, 0xE65CFF});
  manager->_notificationPanelImage = Picture(games::fireworks::UpperPanelAddress(2));
  NightSky(root->transform());

  auto* trail = GameObject::Create("DrawingTrail", &root->transform());
  trail->transform().SetLocalPosition({0, -30, 0});
  // Glow caps this at 80 * 0.4 + 8 = 40 sparks. They are simulated in world space, so they stay
  // behind when the object moves.
  ParticleSystem* sparks = Glow(*trail, 80, 0.4f, 0.65f);
  sparks->main.startColor = Color{1, 0.95f, 0.8f, 0.9f};
  trail->AddComponent<DrawingSwipeHandler>()->_tutorialGO = Guide(root->transform());
  return root;
}

}  // namespace content::templates::fireworks
