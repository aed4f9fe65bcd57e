/*
 * Builds the object tree of the painting game: a root with the game manager, and under it a screen
 * for choosing a picture and a screen for painting it. The manager is the shared meeting point, as
 * the builders store in it the screens, canvases and controllers they make. Things needed in
 * numbers, such as buttons, cards and plates, are passed on as templates, a name with a build
 * function, instead of being built here. On the easel the brush and history must exist before the
 * tool panel, which keeps pointers to both.
 */
#include "content/games/painting/templates/PaintingTemplate.h"

#include <memory>
#include <vector>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/painting/BrushController.h"
#include "app/games/painting/CategoryIcon.h"
#include "app/games/painting/ColorPlateScript.h"
#include "app/games/painting/HistoryController.h"
#include "app/games/painting/InputController.h"
#include "app/games/painting/LoadColorPalette.h"
#include "app/games/painting/LoadPaintingLevels.h"
#include "app/games/painting/MagniFierCaster.h"
#include "app/games/painting/PaintingGameManager.h"
#include "app/games/painting/RenderingController.h"
#include "app/games/painting/RightPanelItems.h"
#include "content/games/painting/PaintingArtList.h"
#include "content/games/painting/PaintingPictureList.h"
#include "content/games/painting/templates/PaintingTemplateKit.h"
#include "content/games/painting/templates/PictureTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::templates::painting {

using namespace engine;
using namespace PaintingGame;
namespace kit = content::ui;

namespace {

// Left of the centre, to leave room for the tool panel on the right. The easel takes its x and y
// from here too, so the picture and its easel move together.
constexpr Vec3 kPicturePlace{-1.1f, -0.2f, 0};
constexpr float kKey = 122;
// Colour plates are this less 10 and tiles this less 24, so 140 and 126. With the columns' spacing
// of 10, a colour takes up 150 px of height and a tile 136.
constexpr float kPaletteItem = 150;
constexpr int kDecorLayer = 9;

// The tool's name serves both as the object's name and to find its picture, so it has to be one
// that ToolAddress knows.
Button* Key(Transform& parent, const char* tool, Vec2 at, float size = kKey) {
  Button* b = kit::Button(parent, tool, at, {size, size}, games::painting::ToolAddress(tool));
  Bouncy(*b);
  return b;
}

// A column that grows with its items and scrolls inside `view`.
RectTransform* Column(Transform& view, const std::string& name, float spacing, RectOffset padding) {
  RectTransform* column = kit::Rect(view, name, {}, {});
  // Stretched along the view's top edge with the pivot on that edge, so the column is as wide as
  // the view and any added height goes downwards, leaving the first item at the top.
  column->SetAnchors({0, 1}, {1, 1});
  column->SetPivot({0.5f, 1});
  column->SetSizeDelta({0, 0});
  auto* layout = column->gameObject().AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(spacing);
  layout->SetPadding(padding);
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  // The layout only places the items and leaves their sizes alone; each template sets its own
  // width and height.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // The height follows from the items, their spacing and the padding, so adding or removing items
  // changes how far the column scrolls without further code.
  column->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  return column;
}

// The view is a fully transparent image that clips what sticks out and serves as its own viewport.
// The content is not set here, because the column is built inside the view afterwards; the caller
// must call SetContent.
ScrollRect* ScrollView(Transform& parent, const std::string& name, Vec2 at, Vec2 size) {
  Image* view = kit::Image(parent, name, at, size, "", {1, 1, 1, 0});
  view->gameObject().AddComponent<RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->SetViewport(&RectOf(view->gameObject()));
  return scroll;
}

// ---- the picture list

GameObject* BuildCategoryButton(Transform* parent) {
  Button* b = kit::Button(*parent, "Category", {}, {170, 170}, "PaintCard.png");
  b->transition = Selectable::Transition::None;
  Bouncy(*b);
  return &b->gameObject();
}

ObjectTemplate CategoryIconTemplate(const std::string& category) {
  // The category is captured by value, since the template can run long after this call has
  // returned.
  return {"CategoryIcon_" + category, [category](Transform* parent) {
            RectTransform* holder = kit::Rect(*parent, "Icon", {}, {150, 150});
            Image* icon = kit::Image(*holder, "Anim", {}, {150, 150}, games::painting::CategoryAddress(category));
            // The icon takes no touches, so it does not block a button lying beneath it.
            icon->SetRaycastTarget(false);
            icon->gameObject().AddComponent<CategoryIcon>();
            return &holder->gameObject();
          }};
}

GameObject* BuildPictureCard(Transform* parent) {
  Image* card = kit::Image(*parent, "PictureCard", {}, {460, 460}, "PaintCard.png");
  card->SetRaycastTarget(false);
  return &card->gameObject();
}

GameObject* BuildPictureButton(Transform* parent) {
  Button* b = kit::Button(*parent, "Picture", {0, 4}, {400, 400}, "");
  // A thumbnail that is not square is fitted into the 400 px box instead of being stretched.
  if (auto* image = b->GetComponent<Image>()) image->SetPreserveAspect(true);
  Bouncy(*b);
  return &b->gameObject();
}

std::shared_ptr<PaintingLevel_Scriptable> Categories() {
  auto data = std::make_shared<PaintingLevel_Scriptable>();
  const auto& names = games::painting::PictureCategories();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    PaintingLevelUIInfo info;
    // The position in PictureCategories is cast straight to the enum, so the two must list the
    // categories in the same order.
    info.levelname = static_cast<PaintingLevelName>(i);
    info.leftSideBg = Picture("PaintEasel.png");
    info.rightButtonImage = Picture(games::painting::CategoryAddress(names[i]));
    info.Path = CategoryPath(names[i]);
    info.animationPrefab = CategoryIconTemplate(names[i]);
    for (const auto* p : games::painting::PicturesOf(names[i])) {
      auto thumb = Picture(games::painting::ThumbnailAddress(*p));
      if (thumb) thumb->name = p->name;
      // A thumbnail that could not be found is still added, as an empty entry, so positions in
      // this list go on matching those in PicturesOf.
      info.levelImage.push_back(thumb);
    }
    data->PaintingLevelUI.push_back(std::move(info));
  }
  // Runs after the loop, when the list holds every category.
  data->LoadResources();
  return data;
}

// Lays out two scrolling lists side by side. The picture list spans x from -505 to 215 and the
// category list from 250 to 490, which leaves a gap of 35; widening one means moving the other.
GameObject* BuildLevels(Transform& root, PaintingGameManager& manager) {
  GameObject* screen = GameObject::Create("LevelsScreen", &root);
  Backdrop(&screen->transform(), "PaintLevelsBackground.png");
  Canvas* canvas = kit::CanvasRoot(&screen->transform(), "LevelsCanvas", 10);
  manager.canvases.push_back(canvas);
  auto* levels = screen->AddComponent<LoadPaintingLevels>();

  Image* left = kit::Image(canvas->transform(), "PictureList", {-145, -70}, {720, 1620}, "PaintEasel.png");
  left->SetType(Image::Type::Sliced);
  ScrollRect* pictures = ScrollView(left->transform(), "Pictures", {0, 0}, {700, 1580});
  RectTransform* list = Column(pictures->transform(), "Content", 30, {0, 0, 30, 30});
  pictures->SetContent(list);

  Image* right = kit::Image(canvas->transform(), "CategoryList", {370, -70}, {240, 1620}, "PaintPanel.png");
  right->SetType(Image::Type::Sliced);
  ScrollRect* categories = ScrollView(right->transform(), "Categories", {0, 0}, {230, 1580});
  RectTransform* column = Column(categories->transform(), "Content", 4, {0, 0, 14, 14});
  categories->SetContent(column);

  // These are recipes, not objects: no button or card exists until a template is run, and the two
  // columns stay empty until then.
  levels->rightButtonPrefab = {"CategoryButton", BuildCategoryButton};
  levels->leftButtonPrefab = {"PictureButton", BuildPictureButton};
  levels->bgOutline = {"PictureCard", BuildPictureCard};
  levels->_leftparent = list;
  levels->_rightparent = column;
  levels->leveldataList = Categories();
  manager.levels = levels;
  manager.levelsScreen = screen;
  return screen;
}

// ---- the easel

GameObject* BuildFingertip(Transform* parent) {
  GameObject* go = GameObject::Create("Fingertip", parent);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.looping = true;
  // At 40 particles a second living 0.45 seconds at most, about 18 are alive at once, so the limit
  // of 40 is not reached unless the rate or lifetime goes up.
  ps->main.startLifetime = ParticleCurve::Between(0.25f, 0.45f);
  ps->main.startSpeed = ParticleCurve::Between(0.3f, 0.9f);
  ps->main.startSize = ParticleCurve::Between(0.12f, 0.25f);
  ps->main.maxParticles = 40;
  ps->emission.rateOverTime = 40;
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 0.1f;
  ps->sizeOverLifetime.enabled = true;
  // Each particle shrinks to nothing over its life, so it does not pop out of sight at the end.
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0);
  ps->SetSortingOrder(80);
  go->AddComponent<CustomColorHandler>()->particleSystems.push_back(ps);
  return go;
}

// Makes the input, brush, history and rendering controllers and wires them together. The input
// comes first because the other three point to it, and the rendering controller also needs the
// brush. The brush and history are handed back through the reference parameters.
void BuildEngine(Transform& screen, PaintingGameManager& manager, BrushController*& brushOut,
                 HistoryController*& historyOut) {
  // The render camera draws nothing itself: its view is the paint layer the stamps land on.
  GameObject* camGo = GameObject::Create("RenderCamera", &screen);
  auto* cam = camGo->AddComponent<Camera>();
  // This is half the view's height, so the view is 2 units tall. The brush tip, 256 px at 125 px a
  // unit, is about 2.05 units and just covers it; change one and the other has to follow.
  cam->orthographicSize = 1;
  cam->cullingMask = 0;
  cam->SetEnabled(false);
  auto* input = camGo->AddComponent<InputController>();
  input->steps = 5;
  input->layerReferenceHeight = games::painting::kPartPixels;
  input->trailObj = {"Fingertip", BuildFingertip};
  auto* rendering = camGo->AddComponent<RenderingController>();

  GameObject* brushGo = GameObject::Create("Brush", &screen);
  auto* brush = brushGo->AddComponent<BrushController>();
  brush->brushTexture = Picture("PaintBrushTip.png");
  // Takes the first pattern in the list as the starting one, so that list must not be empty.
  brush->patternTexture = Picture(games::painting::PatternAddress(games::painting::PatternTiles().front()));
  brush->inputController = input;
  // The same six colours, in the same order, as the bands of the Rainbow tile in
  // PaintingPalettes.cpp. They are written out in both places, so a change here does not reach the
  // tile.
  brush->lineColors = {Rgb(0xFF3B30), Rgb(0xFF9500), Rgb(0xFFD60A),
                       Rgb(0x34C759), Rgb(0x007AFF), Rgb(0xAF52DE)};
  auto* history = brushGo->AddComponent<HistoryController>();
  history->inputController = input;
  rendering->inputController = input;
  rendering->brushController = brush;
  manager.history = history;
  brushOut = brush;
  historyOut = history;
}

GameObject* BuildColorPlate(Transform* parent) {
  Button* b = kit::Button(*parent, "Color", {}, {kPaletteItem - 10, kPaletteItem - 10}, "");
  // The plate's picture is the colour being offered, so the button must not tint it when it is
  // pressed.
  b->transition = Selectable::Transition::None;
  b->gameObject().AddComponent<ColorPlateScript>()->myPallateType = MyPallateType::Color;
  return &b->gameObject();
}

ObjectTemplate TilePlate(MyPallateType type) {
  // The type is captured, so one function can make tile plates of different types; each plate
  // carries its type in its ColorPlateScript.
  return {"Tile", [type](Transform* parent) {
            Button* b = kit::Button(*parent, "Tile", {}, {kPaletteItem - 24, kPaletteItem - 24}, "");
            b->transition = Selectable::Transition::None;
            b->gameObject().AddComponent<ColorPlateScript>()->myPallateType = type;
            return &b->gameObject();
          }};
}

RightPanelItems* BuildPanel(Transform& canvas, PaintingGameManager& manager, BrushController& brush,
                            HistoryController& history) {
  Image* board = kit::Image(canvas, "ToolPanel", {392, -80}, {282, 1640}, "PaintPanel.png");
  board->SetType(Image::Type::Sliced);
  Transform& t = board->transform();
  // The palette's colours are read from its pictures before the panel makes its buttons.
  auto colours = std::make_shared<ColorPaletteListSO>();
  // One list is shared by LoadColorPalette and the panel, so both see the same colours and it
  // lives as long as either holds it.
  colours->spriteAtlas = RightPanelItems::LoadPalette(games::painting::kColorsFolder, true);
  board->gameObject().AddComponent<LoadColorPalette>()->colorPalette = colours;
  auto* panel = board->gameObject().AddComponent<RightPanelItems>();

  // The click handlers hold a Ref and test it before use, so a click that comes after the target
  // is gone does nothing.
  Ref<PaintingGameManager> game = &manager;
  Button* list = Key(t, "Pictures", {-66, 740});
  list->onClick.Add([game] {
    if (game) game->ShowLevels();
  });
  // Keys are 122 px wide at x = -66 and 66, so 10 px lie between them. These are only stored in
  // the panel, with no click handler added here, while Undo and Delete get theirs below.
  panel->completeBtn = Key(t, "Finish", {66, 740});
  panel->pencilBtn = Key(t, "Pencil", {-66, 600});
  panel->brushBtn = Key(t, "Brush", {66, 600});
  panel->fillBtn = Key(t, "Fill", {-66, 470});
  panel->patternBtn = Key(t, "Pattern", {66, 470});
  panel->glitterBtn = Key(t, "Glitter", {-66, 340});
  panel->eraserBtn = Key(t, "Eraser", {66, 340});
  Ref<RightPanelItems> self = panel;
  Key(t, "Undo", {-66, -720})->onClick.Add([self] {
    if (self) self->OnUndoBtnClicked();
  });
  Key(t, "Delete", {66, -720})->onClick.Add([self] {
    if (self) self->OnDeleteBtnClicked();
  });

  // The view runs from y = 250 down to -610, and the lens is centred at 170. With 15 above the
  // items, the first 140 px colour rests at 165; with 700 below them, the last one stops at 160.
  // Changing the view, the padding or the lens position means working these out again.
  ScrollRect* palette = ScrollView(t, "Palette", {0, -180}, {220, 860});
  auto padding = RectOffset{0, 0, 15, 700};  // the last item can still come up under the lens
  panel->colorParent = Column(palette->transform(), "Colors", 10, padding);
  panel->palleteParent = Column(palette->transform(), "Patterns", 10, padding);
  panel->glitterParent = Column(palette->transform(), "Glitters", 10, padding);
  // All three columns lie in the same view, but a scroll view moves one content at a time, and it
  // starts with the colours. The panel is given the columns and the scroll view, so it has what it
  // needs to switch.
  palette->SetContent(panel->colorParent.Get());
  panel->scrollRect = palette;

  // Created after the palette so that it is drawn over the items. It ignores touches, which lets a
  // finger drag or tap the items under it.
  Image* lens = kit::Image(t, "Lens", {0, 170}, {190, 190}, "PaintLens.png");
  lens->SetRaycastTarget(false);
  auto* caster = lens->gameObject().AddComponent<MagniFierCaster>();
  // Looked up on the canvas object itself, so `canvas` must be the canvas root and not a child of
  // it.
  caster->m_Raycaster = canvas.gameObject().GetComponent<GraphicRaycaster>();
  panel->rect1 = &RectOf(lens->gameObject());

  panel->colorPaletteListSO = colours;
  panel->colorPrefab = {"ColorPlate", BuildColorPlate};
  panel->patternPrefab = TilePlate(MyPallateType::Pallete);
  panel->historyController = &history;
  panel->brushController = &brush;
  return panel;
}

GameObject* BuildEasel(Transform& root, PaintingGameManager& manager) {
  GameObject* screen = GameObject::Create("PaintingScreen", &root);
  // The room around the picture stays out of the saved painting (it captures "Default").
  Backdrop(&screen->transform(), "PaintScreenBackground.png")->gameObject().SetLayer(kDecorLayer);
  SpriteRenderer* easel = WorldSprite(&screen->transform(), "Easel", "PaintEasel.png",
                                      {kPicturePlace.x, kPicturePlace.y, 2}, -50);
  easel->SetDrawMode(SpriteDrawMode::Sliced);
  easel->SetSize({6.2f, 6.2f});
  easel->gameObject().SetLayer(kDecorLayer);
  GameObject* holder = GameObject::Create("Picture", &screen->transform());
  // The manager is given this empty holder as the parent for the picture, so whatever is put under
  // it at the origin lands on the easel.
  holder->transform().SetLocalPosition(kPicturePlace);
  manager.pictureParent = &holder->transform();

  BrushController* brush = nullptr;
  HistoryController* history = nullptr;
  // Both pointers are null until this call fills them, and the panel below dereferences them, so
  // the order cannot be swapped.
  BuildEngine(screen->transform(), manager, brush, history);
  Canvas* canvas = kit::CanvasRoot(&screen->transform(), "PanelCanvas", 10);
  // Second in the list, after the canvas of the picture list, as BuildPainting builds that screen
  // first.
  manager.canvases.push_back(canvas);
  manager.rightPanel = BuildPanel(canvas->transform(), manager, *brush, *history);
  manager.paintingScreen = screen;
  return screen;
}

}  // namespace

GameObject* BuildPainting(Transform* parent) {
  GameObject* root = GameObject::Create("Painting", parent);
  // The manager has to exist before the screens, as both builders write into it. Neither screen is
  // hidden here; the manager holds both.
  auto* manager = root->AddComponent<PaintingGameManager>();
  manager->bgMusic = Sound("Painting Music.wav");
  manager->_upperPanelColor = Rgb(0xC7A4FF);
  BuildLevels(root->transform(), *manager);
  BuildEasel(root->transform(), *manager);
  return root;
}

}  // namespace content::templates::painting
