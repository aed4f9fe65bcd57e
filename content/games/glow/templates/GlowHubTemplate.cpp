/*
 * Builds the hub that holds the glow games: music, a tab bar, a transition circle and a parent for
 * the game on show. One table drives it all, giving each tab its name, picture, panel colour and
 * builder. The hub handler receives references to the pieces as they are made, and the chosen game
 * is built last, under the parent stored earlier.
 */
#include "content/games/glow/templates/GlowHubTemplate.h"

#include <array>

#include "app/games/glow/GlowSelectionHandler.h"
#include "content/games/glow/GlowArtList.h"
#include "content/games/glow/templates/GlowDrawingTemplates.h"
#include "content/games/glow/templates/GlowTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::templates::glow {

using namespace engine;
namespace kit = content::ui;
namespace names = content::games::glow;

namespace {

// One row per tab. The game name also names the toggle, and the builder makes the game when its
// tab is the one shown at the start. The brightest channel in the table is 150 / 255, about 0.59,
// under the bloom threshold of 0.7.
struct Tab {
  const char* game;
  const char* picture;
  GameObject* (*build)(Transform*);
  Color panel;  // deeper than the bloom threshold, so the frame's panel does not glow
};

// The order here is the meaning of the tab number passed to BuildGlowHub, and also the
// left-to-right order on screen.
const std::array<Tab, 3>& Tabs() {
  static const std::array<Tab, 3> kTabs = {{
      {names::kGlowColoringGame, "GlowTab_Glow.png", BuildGlowColoring, Color::FromBytes(84, 52, 150)},
      {names::kMirrorColoringGame, "GlowTab_Mirror.png", BuildMirrorColoring, Color::FromBytes(22, 92, 150)},
      {names::kMandalaArtGame, "GlowTab_Mandala.png", BuildMandalaArt, Color::FromBytes(150, 36, 104)},
  }};
  return kTabs;
}

constexpr float kTabSize = 180;
constexpr float kTabLift = 40;  // above the bar's middle: clear of the banner under it
// 520 * 0.4 = 208, which leaves 14 units around a 180 tab.
constexpr float kCircleSize = 520;  // at rest (0.4) a disc just round the tab

}  // namespace

GameObject* BuildGlowHub(Transform* parent, int tab) {
  GameObject* root = GameObject::Create("GlowSelection", parent);
  auto* hub = root->AddComponent<GlowSelectionHandler>();
  hub->bgMusic = Sound("Glow Music.wav");
  hub->_notifiacationSprite = kit::Picture("UpperPanel_Glow.png");
  hub->_glowParent = &GameObject::Create("GlowParent", &root->transform())->transform();

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "SelectionCanvas", 5);
  hub->_canvas = canvas;
  engine::Image* bar = kit::Image(canvas->transform(), "SelectionPanel", {}, {0, kTabBarHeight}, "GlowTabBar.png");
  auto& barRect = static_cast<RectTransform&>(bar->transform());
  barRect.SetAnchors({0, 0}, {1, 0});
  barRect.SetPivot({0.5f, 0});
  barRect.SetAnchoredPosition({0, -20});
  // Starting 20 below the screen edge and standing 20 taller keeps the visible top at 260, while
  // the extra 24 of width puts 12 units past each side. The picture's side and bottom edges thus
  // stay out of sight.
  barRect.SetSizeDelta({24, kTabBarHeight + 20});
  hub->_selectionPanelImg = bar;

  RectTransform* row = kit::Rect(canvas->transform(), "Tabs", {}, {1000, kTabBarHeight});
  row->SetAnchors({0.5f, 0}, {0.5f, 0});
  row->SetPivot({0.5f, 0});
  row->SetAnchoredPosition({0, 0});
  auto* group = row->gameObject().AddComponent<ToggleGroup>();
  hub->_contentRect = row;

  engine::Image* circle = kit::Image(canvas->transform(), "TransitionPanel", {}, {kCircleSize, kCircleSize}, "GlowCircle.png");
  circle->SetRaycastTarget(false);
  hub->_transitionPanel = &circle->transform();
  row->SetAsLastSibling();  // the tabs stay on top of the growing circle

  for (std::size_t i = 0; i < Tabs().size(); ++i) {
    const Tab& t = Tabs()[i];
    // Centres the three tabs on the row at x = -300, 0 and 300.
    Toggle* toggle = RoundToggle(*row, t.game, {(static_cast<float>(i) - 1) * 300.0f, kTabLift}, kTabSize,
                                 t.picture, "");
    // RoundToggle makes the face before the ring, so child 0 is the face. A tab carries its
    // picture on the base, so the face is switched off; changing the child order there would hide
    // the ring instead.
    if (auto* face = toggle->transform().GetChild(0)) face->gameObject().SetActive(false);
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == tab);
    toggle->SetGroup(group);
    // Pushed in tab order, so a colour's index matches its tab's.
    hub->_panelColors.push_back(t.panel);
  }
  // The game of the chosen tab is on show from the start.
  int shown = tab >= 0 && tab < static_cast<int>(Tabs().size()) ? tab : 0;
  Tabs()[static_cast<std::size_t>(shown)].build(hub->_glowParent.Get());
  return root;
}

}  // namespace content::templates::glow
