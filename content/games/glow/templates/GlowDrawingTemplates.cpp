/*
 * Builds the three drawing games as object trees: a named root, its handler, and the shared
 * interface from BuildDrawingInterface. The handler is added first because the shared code fills
 * in its fields. The mirror and mandala games also get a guide picture and a prefab for the extra
 * trails, and the mandala adds its petal toggles to the returned tool panel.
 */
#include "content/games/glow/templates/GlowDrawingTemplates.h"

#include <string>

#include "app/games/glow/GlowColoringHandler.h"
#include "app/games/glow/MandalaArtHandler.h"
#include "app/games/glow/MirrorColoringHandler.h"
#include "app/games/glow/PointSelectionToggleHandler.h"
#include "content/games/glow/GlowArtList.h"
#include "content/games/glow/templates/GlowTemplateKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::templates::glow {

using namespace engine;
namespace names = content::games::glow;

namespace {

// Wraps the builder instead of a finished object, so a trail is made when the template is run.
// Passing false leaves out the hum, so copies add no sound of their own to the finger's stroke.
ObjectTemplate TrailCopy() {
  return ObjectTemplate{"GlowTrailCopy", [](Transform* p) { return BuildTrail(p, false); }};
}

// The number toggles along the left of the top panel: 3, 5, 7, 9 petals.
void BuildNumberToggles(RectTransform& tools, MandalaArtHandler& handler) {
  RectTransform* row = static_cast<RectTransform*>(&GameObject::Create("Counts", &tools, true)->transform());
  row->SetSizeDelta({1000, kNumberSize});
  auto* group = row->gameObject().AddComponent<ToggleGroup>();
  handler._pointToggleGroup = group;
  for (int i = 0; i < names::kMandalaCounts; ++i) {
    // Steps by two from the minimum, so the third toggle (i = 2) stands for 7 petals.
    int count = MandalaArtHandler::MIN_POINTS + 2 * i;
    // Centres run -460, -315, -170, -25: 145 apart for toggles 140 wide, leaving 5 units between
    // them. The last ends at 45, short of the undo button, whose left edge is at 140 - 75 = 65.
    Toggle* toggle = RoundToggle(*row, "Count" + std::to_string(count), {-460.0f + i * 145.0f, 0}, kNumberSize,
                                 "MandalaToggleBack.png", names::MandalaPetalsAddress(count));
    // Starts on the smallest count without raising a change event while the game is still being
    // built.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    auto* number = toggle->gameObject().AddComponent<PointSelectionToggleHandler>();
    number->_backgroundImg = toggle->gameObject().GetComponent<engine::Image>();
    // Kept in the order of the counts: index i belongs to MIN_POINTS + 2 * i.
    handler._pointToggles.emplace_back(toggle);
  }
}

}  // namespace

GameObject* BuildGlowColoring(Transform* parent) {
  GameObject* root = GameObject::Create(names::kGlowColoringGame, parent);
  auto* handler = root->AddComponent<GlowColoringHandler>();
  BuildDrawingInterface(*root, *handler);
  return root;
}

GameObject* BuildMirrorColoring(Transform* parent) {
  GameObject* root = GameObject::Create(names::kMirrorColoringGame, parent);
  auto* handler = root->AddComponent<MirrorColoringHandler>();
  handler->_childTrailPrefab = TrailCopy();
  // Two screens tall: the mirror line runs from top to bottom whatever the screen.
  Guide(root->transform(), "MirrorGuide.png", {1, 2});
  BuildDrawingInterface(*root, *handler);
  return root;
}

GameObject* BuildMandalaArt(Transform* parent) {
  GameObject* root = GameObject::Create(names::kMandalaArtGame, parent);
  auto* handler = root->AddComponent<MandalaArtHandler>();
  handler->_childTrailPrefab = TrailCopy();
  Guide(root->transform(), "MandalaGuide.png", {1.6f, 1.6f});
  RectTransform* tools = BuildDrawingInterface(*root, *handler);
  // Must follow BuildDrawingInterface, which creates the panel these toggles sit in.
  BuildNumberToggles(*tools, *handler);
  return root;
}

}  // namespace content::templates::glow
