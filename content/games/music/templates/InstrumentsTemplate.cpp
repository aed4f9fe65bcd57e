/*
 * Builds the instruments game as one object tree: a root with the selection handler, a parent that
 * already holds the piano, and a toolbar canvas with a row of toggles. The handler gets its parts
 * as pointers and lists set on its fields while the tree is built. The instrument number ties it
 * together: template names, looks, icons and panel pictures are read with the same index, so their
 * tables must keep one order.
 */
#include "content/games/music/templates/InstrumentsTemplate.h"

#include "app/games/music/MusicalInstrumentsSelectionHandler.h"
#include "content/games/music/MusicLooks.h"
#include "content/games/music/templates/InstrumentKit.h"
#include "content/games/music/templates/InstrumentTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::templates::music {

using namespace engine;
namespace kit = content::ui;
using games::music::kInstrumentLooks;

namespace {

constexpr float kToolbarHeight = 300;  // canvas units
constexpr float kToggleSize = 200;
constexpr float kTogglePitch = 250;
// The circle's own size: at rest (0.4 of it) it rings the chosen toggle; at 30 times it
// covers the screen from any toggle.
constexpr float kCircleSize = 600;
// Each string becomes a toggle's object name, and the instrument is registered for loading under
// the same constant. BuildToggles reads one entry for each of kInstrumentCount.
const char* const kTemplates[] = {kPiano, kXylophone, kDrums, kTrumpet};

Color Colour(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

void BuildToggles(RectTransform& row) {
  auto* group = row.gameObject().AddComponent<ToggleGroup>();
  for (int i = 0; i < games::music::kInstrumentCount; ++i) {
    // Centres four tiles on the row, at x = -375, -125, 125 and 375. The 1.5 fits a count of four.
    const Vec2 at{(i - 1.5f) * kTogglePitch, 0};
    engine::Image* tile = kit::Image(row, kTemplates[i], at, {kToggleSize, kToggleSize},
                                     games::music::ToggleAddress(0));
    auto* toggle = tile->gameObject().AddComponent<Toggle>();
    toggle->SetTargetGraphic(tile);
    toggle->toggleTransition = Toggle::ToggleTransition::None;
    // The first toggle starts on to match the piano that BuildInstruments has placed. It is set
    // without a notification, so building the row does not count as a switch.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    engine::Image* icon = kit::Image(tile->transform(), "Icon", {0, 4}, {150, 150}, games::music::IconAddress(i));
    icon->SetRaycastTarget(false);
  }
}

}  // namespace

GameObject* BuildInstruments(Transform* parent) {
  GameObject* root = GameObject::Create("Instruments", parent);
  auto* hub = root->AddComponent<MusicalInstrumentsSelectionHandler>();
  GameObject* instruments = GameObject::Create("InstrumentParent", &root->transform());
  hub->_musicInstrumentParent = &instruments->transform();
  BuildPiano(&instruments->transform());

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "ToolbarCanvas", 20);
  hub->_canvas = canvas;
  engine::Image* toolbar = kit::Image(canvas->transform(), "Toolbar", {0, 0}, {1080, kToolbarHeight},
                                      games::music::ToolbarAddress(0));
  auto& bar = static_cast<RectTransform&>(toolbar->transform());
  // Anchored along the parent's whole bottom edge, the bar takes its width from the parent: the
  // -24 below leaves 12 units free on each side and replaces the 1080 given above.
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({-24, kToolbarHeight});
  bar.SetAnchoredPosition({0, 8});
  toolbar->SetType(engine::Image::Type::Sliced);
  hub->_selectionPanelImg = toolbar;

  // At its resting 0.4 the circle is 240 units across, 20 beyond each side of a 200-unit toggle.
  engine::Image* circle = kit::Image(bar, "TransitionCircle", {0, 0}, {kCircleSize, kCircleSize},
                                     "MusicCircle.png");
  circle->SetRaycastTarget(false);
  hub->_transitionPanel = &circle->transform();

  RectTransform* row = kit::Rect(bar, "Toggles", {0, 0}, {4 * kTogglePitch, kToggleSize});
  BuildToggles(*row);
  hub->_contentRect = row;

  for (int i = 0; i < games::music::kInstrumentCount; ++i) {
    hub->_panelColors.push_back(Colour(kInstrumentLooks[i].circle));
    hub->_gameData.push_back({kit::Picture(games::music::UpperPanelAddress(i)),
                              kit::Picture(games::music::ToggleAddress(i)),
                              kit::Picture(games::music::ToolbarAddress(i))});
  }
  hub->_instrumentChangingSound = Sound("InstrumentSwap.wav");
  return root;
}

}  // namespace content::templates::music
