/*
 * Builds the hub that frames the fireworks games: the chosen game goes under a parent object, and
 * a canvas above it holds the bottom panel, a coloured circle and the row of tab toggles.
 * BuildFireworksHub settles the tab index first, since the helpers index the tab list with it
 * unchecked. The selection handler is given references to these parts, plus each tab's colour,
 * glow flag and pictures, in tab order.
 */
#include "app/games/fireworks/FireworksSelectionHandler.h"
#include "content/games/fireworks/FireworksTabs.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "content/games/fireworks/templates/FireworksTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::templates::fireworks {

using namespace engine;
using namespace Grundle::Fireworks;
using games::fireworks::FireworksTabs;
namespace kit = content::ui;

namespace {

constexpr int kHubCanvasOrder = 50;  // above every game's pictures and canvases
// Tall enough to hold the tab row, which is centred at 190 and 180 high, so it spans 100 to 280.
constexpr float kPanelHeight = 330;  // canvas units
constexpr float kTabSpacing = 205;
constexpr float kTabSize = 180;     // a big round target for small fingers
constexpr float kTabY = 190;        // clear of the banner along the bottom edge
// 480 * 0.4 = 192, which leaves a rim of 6 units round a 180 unit button.
constexpr float kCircleSize = 480;  // at rest (0.4) a coloured halo round the chosen tab

// The cast is unchecked, so pass only components of UI objects, whose transform is a
// RectTransform.
RectTransform& RectOf(Component& c) { return static_cast<RectTransform&>(c.transform()); }

// Anchors the rect to the bottom centre of its parent with its pivot in its own middle, so an
// anchored y of 190 puts its centre 190 units above the edge.
void PinBottom(RectTransform& rect) {
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0.5f});
}

// Adds one toggle to the row, centred about the middle: with five tabs, index 0 sits at (0 - 2) *
// 205 = -410 and index 4 at 410. The button picture comes from the chosen tab, so the whole row
// shares one colour, while the icon comes from the tab's own index.
Toggle* Tab(RectTransform& row, int index, int chosen, ToggleGroup& group, FireworksSelectionHandler& hub) {
  const auto& tab = FireworksTabs()[static_cast<size_t>(index)];
  float x = (index - (static_cast<float>(FireworksTabs().size()) - 1) / 2.0f) * kTabSpacing;
  engine::Image* background = kit::Image(row, tab.templateName, {x, 0}, {kTabSize, kTabSize},
                                         games::fireworks::TabButtonAddress(chosen));
  engine::Image* icon =
      kit::Image(background->transform(), "Icon", {0, 4}, {kTabSize * 0.7f, kTabSize * 0.7f},
                 games::fireworks::TabIconAddress(index));
  // The icon covers the middle of the button, so it must let touches through to the toggle
  // beneath.
  icon->SetRaycastTarget(false);
  icon->SetPreserveAspect(true);
  auto* toggle = background->gameObject().AddComponent<Toggle>();
  toggle->SetTargetGraphic(background);
  toggle->toggleTransition = Toggle::ToggleTransition::None;
  // Set silently, so marking the starting tab does not count as a change of tab.
  toggle->SetIsOnWithoutNotify(index == chosen);
  toggle->SetGroup(&group);
  hub._allBottomButtonBackground.emplace_back(background);
  return toggle;
}

void Panels(FireworksSelectionHandler& hub, Canvas& canvas, int chosen) {
  engine::Image* panel = kit::Image(canvas.transform(), "SelectionPanel", {0, 0}, {0, kPanelHeight},
                                    games::fireworks::BottomPanelAddress(chosen));
  RectTransform& rect = RectOf(*panel);
  // Stretched between the bottom corners, so the width of 0 given above means no difference from
  // the canvas width.
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, 0});
  hub._selectionPanelImg = panel;

  const Color colour = Hex(FireworksTabs()[static_cast<size_t>(chosen)].colour);
  engine::Image* circle = kit::Image(canvas.transform(), "TransitionPanel", {0, kTabY},
                                     {kCircleSize, kCircleSize}, "FireworksCircle.png", colour);
  PinBottom(RectOf(*circle));
  circle->SetRaycastTarget(false);
  hub._transitionPanel = &circle->transform();

  RectTransform* row = kit::Rect(canvas.transform(), "Tabs", {0, kTabY}, {1080, kTabSize});
  PinBottom(*row);
  auto* group = row->gameObject().AddComponent<ToggleGroup>();
  for (size_t i = 0; i < FireworksTabs().size(); ++i) Tab(*row, static_cast<int>(i), chosen, *group, hub);
  hub._contentRect = row;
}

}  // namespace

// The table must keep the order of FireworksTabs, because callers pass an index into that list. An
// index outside the table, such as -1 or 5, gives the first builder.
TemplateBuilder TabGameBuilder(int tab) {
  static const TemplateBuilder kBuilders[] = {BuildFireworkNinja, BuildFountain, BuildFireworkDrawing,
                                              BuildStarTrail, BuildSurpriseBox};
  constexpr int kCount = static_cast<int>(std::size(kBuilders));
  return kBuilders[tab >= 0 && tab < kCount ? tab : 0];
}

GameObject* BuildFireworksHub(Transform* parent, int tab) {
  if (tab < 0 || tab >= static_cast<int>(FireworksTabs().size())) tab = 0;
  auto* root = GameObject::Create("Fireworks", parent);
  auto* hub = root->AddComponent<FireworksSelectionHandler>();
  auto* games = GameObject::Create("FireworksParent", &root->transform());
  hub->_fireworksParent = &games->transform();
  TabGameBuilder(tab)(&games->transform());

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "FireworksCanvas", kHubCanvasOrder);
  hub->_canvas = canvas;
  Panels(*hub, *canvas, tab);
  // These three lists and the button backgrounds added by Tab run in the same order, so one tab
  // index fits them all.
  for (size_t i = 0; i < FireworksTabs().size(); ++i) {
    const int t = static_cast<int>(i);
    hub->_panelColors.push_back(Hex(FireworksTabs()[i].colour));
    hub->glowingTabs.push_back(FireworksTabs()[i].glow);
    hub->levelData.push_back({Picture(games::fireworks::UpperPanelAddress(t)),
                              Picture(games::fireworks::BottomPanelAddress(t)),
                              Picture(games::fireworks::TabButtonAddress(t))});
  }
  return root;
}

}  // namespace content::templates::fireworks
