/*
 * Builds the colouring book's scene under one root, whose manager component receives the sounds,
 * the colours and links to the interface. The background and easel are world sprites, while the
 * colour row and the arrows live on a canvas. The manager has to exist before the interface is
 * built, because the row is stored in it and the arrows call it when clicked.
 */
#include "content/games/painting/templates/TapColoringTemplate.h"

#include "app/games/painting/ColoringGame_Manager.h"
#include "content/games/painting/PaintingArtList.h"
#include "content/games/painting/templates/PaintingTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::templates::painting {

using namespace engine;
namespace kit = content::ui;

namespace {

using Manager = ColoringGame_Manager;

constexpr float kDot = 118;
constexpr float kDotStep = 126;

// The colour toggles: a fat dot each, a white ring when it is the one chosen.
void BuildColorRow(Transform& canvas, Manager& manager) {
  Image* bar = kit::Image(canvas, "ColorBar", {0, -790}, {1060, 170}, "PaintPanel.png");
  bar->SetRaycastTarget(false);
  RectTransform* row = kit::Rect(bar->transform(), "Colors", {0, 4}, {1040, 150});
  auto* group = row->gameObject().AddComponent<ToggleGroup>();
  const auto& colors = games::painting::TapColors();
  // Centres the row on its parent: seven colours would run from -378 to 378. The 1040 width has
  // room for eight dots (7 * 126 + 118 = 1000), but nine would need 1126.
  const float start = -(static_cast<float>(colors.size()) - 1) * kDotStep / 2;
  for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
    Color c = Rgb(colors[i]);
    Image* dot = kit::Image(*row, "Color_" + std::to_string(i), {start + i * kDotStep, 0}, {kDot, kDot},
                            "TapColorDot.png", c);
    auto* toggle = dot->gameObject().AddComponent<Toggle>();
    toggle->transition = Selectable::Transition::None;
    Image* ring = kit::Image(dot->transform(), "On", {}, {kDot + 18, kDot + 18}, "TapColorRing.png");
    // The ring reaches 68 units from its centre and the neighbouring dot begins at 67, so the ring
    // must not catch touches itself.
    ring->SetRaycastTarget(false);
    toggle->SetGraphic(ring);
    toggle->toggleTransition = Toggle::ToggleTransition::None;
    // The first dot starts chosen to agree with startingColor, which comes from the front of the
    // same list. No change event is sent while the row is still being built.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
  }
  manager._colorRectTransform = row;
}

void BuildArrows(Transform& canvas, Manager& manager) {
  Ref<Manager> target = &manager;
  // The side does double duty: it places the arrow 440 units left or right of the middle, and it
  // is the value passed to ButtonAction.
  for (int side : {-1, 1}) {
    Button* arrow = kit::Button(canvas, side < 0 ? "PreviousPicture" : "NextPicture", {side * 440.0f, -560},
                                {170, 170}, side < 0 ? "TapArrowLeft.png" : "TapArrowRight.png");
    Bouncy(*arrow);
    arrow->onClick.Add([target, side] {
      if (target) target->ButtonAction(side);
    });
  }
}

}  // namespace

GameObject* BuildTapColoring(Transform* parent) {
  GameObject* root = GameObject::Create("TapColoring", parent);
  auto* manager = root->AddComponent<Manager>();
  manager->bgMusic = Sound("TapColoring Music.wav");
  manager->clickSound = Sound("PaintSplash.wav");
  manager->leftClickSound = Sound("PaintSwish.wav");
  manager->rightClickSound = Sound("PaintSwish.wav");
  manager->levelComplete = {Sound("Victory.wav"), Sound("HappyTune.wav")};
  manager->_upperPanelColor = Rgb(0xFFB38A);
  // Taking the front requires at least one colour in the list.
  manager->startingColor = Rgb(games::painting::TapColors().front());

  Backdrop(&root->transform(), "TapColoringBackground.png");
  // The height of 0.9 matches the root that BuildTapPicture creates, so the card lies behind the
  // picture. Its order of -50 falls between the backdrop's -100 and the parts, which start at 0.
  SpriteRenderer* easel = WorldSprite(&root->transform(), "Easel", "PaintCard.png", {0, 0.9f, 2}, -50);
  easel->SetDrawMode(SpriteDrawMode::Sliced);
  easel->SetSize({7.9f, 7.9f});

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "GameCanvas", 10);
  manager->_gameCanvas = canvas;
  BuildColorRow(canvas->transform(), *manager);
  BuildArrows(canvas->transform(), *manager);
  return root;
}

}  // namespace content::templates::painting
