/*
 * Assembles the selection screen on one camera canvas: wallpaper, scrolling game tiles, top bar,
 * dock, a hidden row of other apps and the incoming call. Two button documents decide which games
 * appear, and the builders of the list, bar and dock record their buttons in one shared
 * SelectionScreenHandler, which must therefore exist first. Build order is also drawing order, so
 * later parts cover earlier ones. The list's view has to be built before the wallpaper's hole, the
 * app row and the animation controller can be pointed at it.
 */
#include "content/templates/shell/SelectionScreen.h"

#include <string>
#include <vector>

#include "app/shell/CategoryButtons.h"
#include "app/shell/CurrentTimeScript.h"
#include "app/shell/MarlowbySelectionScreenAnimController.h"
#include "app/shell/SelectionScreenHandler.h"
#include "content/data/AllGames.h"
#include "content/templates/shell/IncomingCallPanel.h"
#include "content/templates/shell/ShellAssets.h"
#include "content/ui/UiKit.h"
#include "content/ui/WallpaperPiece.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "app/moreapps/MoreAppsScrollHandler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/Text.h"

namespace content::templates::shell {

using namespace engine;

namespace {
// Canvas units of the 1080 x 1920 reference.
constexpr float kTopHeight = 230;     // the notification bar's strip
constexpr float kBottomHeight = 330;  // the dock's strip
constexpr int kColumns = 3;
// Tiles of 300 in cells of 340 stand 40 apart, and three cells take 1020 of the 1080 units across.
constexpr float kCell = 340, kTile = 300, kListPadding = 40;
// Dock tiles stand 16 apart. Five of them span 964 units and fit the dock's 1020-wide card; six
// would need 1160, more than the screen's width.
constexpr float kDockTile = 180, kDockSpacing = 196;
// Each name goes into a button's name, its picture's file name and the link call. AddSiblingIcons
// counts to 3 by itself, so a change in length must be made there too.
const char* const kSiblingApps[] = {"Tossip", "Marlowby", "Fennick"};

// The games a button document lists, in its order: the tiles are drawn from the same
// document the handler wires them from, so picture and game always agree.
std::vector<std::string> DocumentGames(const std::string& address, bool orEveryGame) {
  std::vector<std::string> names;
  if (auto doc = AssetCatalog::Current().LoadNow<TextAsset>(address))
    for (const auto& entry : CategoryButtons::FromJson(doc->text).categoryButtons)
      names.push_back(entry.categoryName);
  // A document that is missing or lists nothing gives every game when the caller asks for that, as
  // the tile list does; the dock does not and stays empty.
  if (names.empty() && orEveryGame)
    for (const auto& game : content::data::AllGames()) names.emplace_back(game.name);
  return names;
}

// The anchors span the parent's top edge, so a width of 0 means exactly as wide as the parent, and
// the pivot on that edge makes the height grow downwards. The position is set last, so it is zero
// whatever the earlier calls did to it.
RectTransform* TopStrip(Transform& parent, const std::string& name, float height) {
  RectTransform* r = ui::Rect(parent, name, {}, {0, height});
  r->SetAnchors({0, 1}, {1, 1});
  r->SetPivot({0.5f, 1});
  r->SetAnchoredPosition({0, 0});
  return r;
}

// The mirror of TopStrip: the pivot is on the bottom edge, so the height grows upwards and a
// positive y lifts the whole strip.
RectTransform* BottomStrip(Transform& parent, const std::string& name, float height) {
  RectTransform* r = ui::Rect(parent, name, {}, {0, height});
  r->SetAnchors({0, 0}, {1, 0});
  r->SetPivot({0.5f, 0});
  r->SetAnchoredPosition({0, 0});
  return r;
}

// The insets are offsets from the parent's lower left and upper right corners, so the second one
// is negative to shrink the card. In the 230-high bar, 18 and -22 leave a card 190 high.
engine::Image* Card(Transform& parent, const std::string& name, Vec2 insetMin, Vec2 insetMax, Color tint) {
  engine::Image* card = ui::Panel(parent, name, {});
  static_cast<RectTransform&>(card->transform()).Stretch(insetMin, insetMax);
  card->SetColor(tint);
  return card;
}

// Called once for each value of the flag. Both sets of icons take the same places, and the handler
// keeps them in separate lists.
void AddSiblingIcons(RectTransform& bar, SelectionScreenHandler& handler, bool amazon) {
  Ref<SelectionScreenHandler> h = &handler;
  for (int i = 0; i < 3; ++i) {
    std::string app = kSiblingApps[i];
    // The icons step left from the bar's right end, at x -40, -185 and -330, with 15 units between
    // them.
    engine::Button* b =
        ui::Button(bar, (amazon ? "AmazonApp_" : "App_") + app, {-40.0f - 145.0f * static_cast<float>(i), -6},
                   {130, 130}, "SiblingApp_" + app + ".png");
    ui::PinTo(static_cast<RectTransform*>(&b->transform()), {1, 0.5f});
    // The name is captured by value because the local string ends with this turn of the loop.
    b->onClick.Add([h, app] {
      if (h) h->OnMoreAppLinkClick(app);
    });
    (amazon ? handler.amazonInterpotentialApps : handler.gpInterpotentialApps).emplace_back(&b->gameObject());
  }
}

RectTransform* BuildNotificationPanel(Transform& root, SelectionScreenHandler& handler) {
  RectTransform* panel = TopStrip(root, "NotificationPanel", kTopHeight);
  Card(*panel, "Bar", {24, 18}, {-24, -22}, {1, 1, 1, 0.94f});
  Ref<SelectionScreenHandler> h = &handler;
  engine::Button* back = ui::Button(*panel, "BackButton", {40, -4}, {160, 160}, "BackButton.png");
  ui::PinTo(static_cast<RectTransform*>(&back->transform()), {0, 0.5f});
  back->onClick.Add([h] {
    if (h) h->OnBackButtonPress();
  });
  Text* clock = ui::Label(*panel, "Clock", "", 92, {222, -4}, {330, 130}, content::ui::palette::Ink,
                          TextAnchor::MiddleLeft);
  // A time wider than the 330-unit box runs on past it instead of breaking onto a second line.
  clock->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  ui::PinTo(clock->rectTransform(), {0, 0.5f});
  clock->gameObject().AddComponent<CurrentTimeScript>();
  AddSiblingIcons(*panel, handler, false);
  AddSiblingIcons(*panel, handler, true);
  return panel;
}

// The wallpaper's picture, loaded once for both its pieces: the pieces hold the GPU texture
// alone, so a second load would not find the first one shared and would make a second copy.
std::shared_ptr<engine::gpu::Texture> WallpaperTexture() {
  auto texture = AssetCatalog::Current().LoadNow<Texture2D>("SelectionBackground.png");
  if (texture) return texture->texture();
  Log::Warning("Texture SelectionBackground.png is missing; the wallpaper stays plain");
  return nullptr;
}

// The screen's wallpaper, in two pieces (WallpaperPiece.h): one around the list area, drawn
// first; the list area's own, under the tiles, left out beneath their opaque middles.
content::ui::WallpaperPiece* AddWallpaper(Transform& parent, const std::string& name, RectTransform& wallpaper,
                                          const std::shared_ptr<engine::gpu::Texture>& texture) {
  auto* piece = ui::Stretch(parent, name)->gameObject().AddComponent<content::ui::WallpaperPiece>();
  piece->SetTexture(texture);
  // Both callers pass the canvas root, even for the piece inside the list, so the two pieces refer
  // to the same area.
  piece->wallpaper = &wallpaper;
  piece->SetRaycastTarget(false);
  return piece;
}

// Lays the tiles out row by row and returns their buttons in the same order, so index i is the
// i-th game listed. It also sets the content's height, which decides how far the list scrolls.
std::vector<Ref<engine::Button>> BuildList(RectTransform& content) {
  std::vector<Ref<engine::Button>> out;
  const auto games = DocumentGames(SelectionScreenHandler::CATEGORY_JSON_FILE, true);
  for (std::size_t i = 0; i < games.size(); ++i) {
    // Columns count from the middle one as -1, 0 and 1. Game 4 lands in column 0 of row 1, with
    // its centre at x 0 and y -(40 + 340 + 170) = -550.
    float col = static_cast<float>(static_cast<int>(i) % kColumns) - (kColumns - 1) / 2.0f;
    float row = static_cast<float>(static_cast<int>(i) / kColumns);
    engine::Button* b =
        ui::Button(content, games[i], {col * kCell, -(kListPadding + row * kCell + kCell / 2)},
                   {kTile, kTile}, "GameIcon_" + games[i] + ".png");
    ui::PinTo(static_cast<RectTransform*>(&b->transform()), {0.5f, 1});
    // The position is that of the tile's centre, so the pivot must be in the middle; on the top
    // edge it would hang every tile 150 units too low.
    static_cast<RectTransform&>(b->transform()).SetPivot({0.5f, 0.5f});
    out.emplace_back(b);
  }
  // Rounds up so a part-filled row counts: 7 games make 3 rows and a height of 80 + 1020 = 1100.
  // No games leave just the padding.
  int rows = (static_cast<int>(games.size()) + kColumns - 1) / kColumns;
  content.SetSizeDelta({0, 2 * kListPadding + static_cast<float>(rows) * kCell});
  return out;
}

RectTransform* BuildMiddle(RectTransform& root, SelectionScreenHandler& handler, RectTransform*& contentOut,
                           const std::shared_ptr<engine::gpu::Texture>& wallpaper) {
  RectTransform* view = ui::Stretch(root, "MidViewPort");
  // The view reaches 20 units into the dock's strip and 10 into the bar's, yet stops short of
  // their cards: its lower edge at 310 clears the dock card's top at 306, and its upper edge, 220
  // from the top, clears the bar card's bottom at 212. Tiles therefore do not slide behind the
  // translucent cards.
  view->Stretch({0, kBottomHeight - 20}, {0, -kTopHeight + 10});
  // Catches drags between the tiles, so the whole list scrolls under the finger.
  view->gameObject().AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
  view->gameObject().AddComponent<RectMask2D>();
  // A child of the view rather than of the content, so it stays still while the tiles scroll, and
  // made before the content so it lies under them.
  content::ui::WallpaperPiece* under = AddWallpaper(*view, "ListWallpaper", root, wallpaper);
  // The height of 0 is only a start; BuildList sets the real one.
  RectTransform* content = TopStrip(*view, "MidContent", 0);
  under->tiles = content;
  handler.buttons = BuildList(*content);
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->SetContent(content);
  scroll->SetViewport(view);
  handler.scrollRect = scroll;
  contentOut = content;
  return view;
}

// The dock holds the games of "Category_Bottom.json", in its order.
RectTransform* BuildBottomPanel(Transform& root, SelectionScreenHandler& handler) {
  RectTransform* panel = BottomStrip(root, "BottomContentPanel", kBottomHeight);
  Card(*panel, "Dock", {30, 36}, {-30, -24}, {1, 1, 1, 0.72f});
  const auto dock = DocumentGames(SelectionScreenHandler::CATEGORY_JSON_FILE_Bottom, false);
  // Centres the row for any count: four tiles have their middle at 1.5 and stand at x -294, -98,
  // 98 and 294. The size becomes a float before the 1 is taken off, so an empty dock does not wrap
  // round.
  float middle = (static_cast<float>(dock.size()) - 1) / 2;
  for (std::size_t i = 0; i < dock.size(); ++i) {
    const std::string& name = dock[i];
    engine::Button* b = ui::Button(*panel, name, {(static_cast<float>(i) - middle) * kDockSpacing, 6},
                                   {kDockTile, kDockTile}, "GameIcon_" + name + ".png");
    handler.buttons_bottom.emplace_back(b);
  }
  return panel;
}
// The maker's other apps, a row of icons just above the dock. It stays hidden until the
// cross-promotion catalogue is ready, so a build without a server never shows it.
void BuildMoreAppsStrip(Transform& root, RectTransform& listViewport) {
  constexpr float kStripHeight = 190;
  RectTransform* holder = BottomStrip(root, "MoreAppsStrip", kStripHeight);
  holder->SetAnchoredPosition({0, kBottomHeight});
  // The component sits on the holder, which stays active; only the panel inside is switched off
  // below, so the component can still switch it on.
  auto* strip = holder->gameObject().AddComponent<VedeZerEdodoz::MoreAppsScrollHandler>();
  RectTransform* panel = ui::Stretch(*holder, "MoreAppsPanel");
  Card(*panel, "Shelf", {60, 10}, {-60, -10}, {1, 1, 1, 0.8f});
  RectTransform* content = ui::Stretch(*panel, "Content");
  auto* row = content->gameObject().AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(24);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  // With control and expansion off, the icons keep their own 150-unit size and sit 24 apart in the
  // middle instead of being stretched or spread over the row.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  strip->moreAppPanel = &panel->gameObject();
  strip->contentTransform = content;
  strip->moreAppPrefab.build = [](Transform* parent) {
    engine::Image* icon = ui::Image(*parent, "MoreApp", {}, {150, 150}, "Panel.png");
    icon->gameObject().AddComponent<engine::Button>()->SetTargetGraphic(icon);
    return &icon->gameObject();
  };
  panel->gameObject().SetActive(false);
  // The strip gets its own room: the list ends above it, so no tile lies under an icon.
  Ref<RectTransform> view = &listViewport;
  // Lifts the list's lower edge from 310 to 500, exactly the top of the 150-unit icons centred in
  // a strip that runs from 330 to 520. It adds to the current offset, so it counts on running
  // once.
  strip->OnShown.Add([view] {
    if (view) view->SetOffsetMin({view->offsetMin().x, view->offsetMin().y + kStripHeight});
  });
}
}  // namespace

SelectionScreen BuildSelectionScreen(Camera& camera) {
  SelectionScreen out;
  Canvas* canvas = CameraCanvas(nullptr, "SelectionScreen", camera, kSelectionCanvasOrder);
  RectTransform& root = *canvas->rectTransform();
  out.root = &canvas->gameObject();
  auto picture = WallpaperTexture();
  content::ui::WallpaperPiece* wallpaper = AddWallpaper(root, "Background", root, picture);

  auto* handler = canvas->gameObject().AddComponent<SelectionScreenHandler>();
  RectTransform* content = nullptr;
  RectTransform* view = BuildMiddle(root, *handler, content, picture);
  // The hole is the view's rect itself, not a copy of its size, as its lower edge moves when the
  // row of other apps shows.
  wallpaper->hole = view;
  RectTransform* top = BuildNotificationPanel(root, *handler);
  RectTransform* bottom = BuildBottomPanel(root, *handler);
  BuildMoreAppsStrip(root, *view);
  // Built after the bar, dock and app row, so the call's panel is drawn over them when it comes
  // up.
  BuildIncomingCallPanel(root);

  auto* anim = canvas->gameObject().AddComponent<MarlowbySelectionScreenAnimController>();
  anim->notificationPanel = top;
  anim->bottomContentPanel = bottom;
  anim->midContentParent = content;
  anim->midViewPortParent = view;
  anim->_buttonAnimationSound = Sound("Pop.wav");
  out.anim = anim;
  out.handler = handler;
  return out;
}

}  // namespace content::templates::shell
