/*
 * Turns taps on the tool panel into brush settings and fills the scrolling palettes those tools
 * draw from. A tool button sets the brush's type, scale and colour, highlights itself and brings
 * up its palette. Tapping a colour only scrolls it to the lens; the lens then reports the plate
 * under it through a static event, and OnColorPlateSelected passes the colour or tile to the
 * brush. The chosen colour is kept in currentColor, apart from the brush, because the pattern
 * tools overwrite the brush's own. Palettes are built in Awake, before Start selects the pencil.
 */
#include "app/games/painting/RightPanelItems.h"

#include <algorithm>
#include <cstdlib>

#include "app/games/painting/BrushController.h"
#include "app/games/painting/ColorPlateScript.h"
#include "app/games/painting/HistoryController.h"
#include "app/games/painting/MagniFierCaster.h"
#include "app/games/painting/Paintable.h"
#include "app/games/painting/PaintableScreenshot.h"
#include "app/games/painting/SaveLoad.h"
#include "app/plugin/PluginManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace PaintingGame {

namespace {

// Reads leading digits only: "12" gives 12, and a name that does not start with a number gives 0
// and sorts with the zeros.
int NumberOf(const std::string& name) { return std::atoi(name.c_str()); }

void ClickSound() {
  if (auto* plugin = VedeZerEdodoz::PluginManager::Instance()) plugin->PlaySound(VedeZerEdodoz::CommonSound::PencilPick);
}

}  // namespace

// An asset that fails to load or is not a sprite is left out, so the result can be shorter than
// the folder. Without numeric the catalog's order stands.
std::vector<RightPanelItems::SpritePtr> RightPanelItems::LoadPalette(const std::string& folder, bool numeric) {
  std::vector<SpritePtr> sprites;
  engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
  for (const engine::AssetLocation& l : catalog.Locations(folder, "Sprite")) {
    std::string error;
    engine::LoadedAsset a = catalog.LoadNow(l, error);
    // The loaded value carries no static type, so its recorded type has to match exactly before
    // the cast below it is valid.
    if (a.value && a.type == std::type_index(typeid(engine::Sprite)))
      sprites.push_back(std::static_pointer_cast<engine::Sprite>(a.value));
  }
  if (numeric) SortByNumber(sprites);
  return sprites;
}

// Plain text order would put "10" before "2". The sort is stable, so names with equal numbers keep
// the order they came in.
void RightPanelItems::SortByNumber(std::vector<SpritePtr>& sprites) {
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpritePtr& a, const SpritePtr& b) { return NumberOf(a->name) < NumberOf(b->name); });
}

void RightPanelItems::Awake() {
  BindButtons();
  BuildPalettes();
}

// Selects the pencil as a tap would, click sound included, so the brush has a type, scale and
// colour before the first touch.
void RightPanelItems::Start() { OnPencilColorPaletteClicked(true, false); }

// The lens event is static and outlives this panel, so the listener is added on enable and taken
// off on disable. A disabled panel therefore ignores the lens.
void RightPanelItems::OnEnable() {
  engine::Ref<RightPanelItems> self = this;
  _lensListener = MagniFierCaster::OnColorPlateSelcted.Add([self](ColorPlateScript* plate) {
    if (self) self->OnColorPlateSelected(plate);
  });
  _listening = true;
}

void RightPanelItems::OnDisable() {
  // The flag makes sure that only an id from a matching Add is removed.
  if (_listening) MagniFierCaster::OnColorPlateSelcted.Remove(_lensListener);
  _listening = false;
}

// Handlers are added, not replaced, so a second call would make each tap act twice. Buttons not
// set on the template are skipped.
void RightPanelItems::BindButtons() {
  engine::Ref<RightPanelItems> self = this;
  auto bind = [self](engine::Button* b, std::function<void(RightPanelItems&)> fn) {
    if (b) b->onClick.Add([self, fn] {
      if (self) fn(*self);
    });
  };
  bind(pencilBtn.Get(), [](RightPanelItems& p) { p.OnPencilColorPaletteClicked(true, false); });
  bind(brushBtn.Get(), [](RightPanelItems& p) { p.OnPencilColorPaletteClicked(false, false); });
  bind(fillBtn.Get(), [](RightPanelItems& p) { p.OnPencilColorPaletteClicked(false, true); });
  bind(patternBtn.Get(), [](RightPanelItems& p) { p.OnPatternAndGlitterButtonClicked(true); });
  bind(glitterBtn.Get(), [](RightPanelItems& p) { p.OnPatternAndGlitterButtonClicked(false); });
  bind(eraserBtn.Get(), [](RightPanelItems& p) { p.OnEraserButtonClicked(); });
  bind(completeBtn.Get(), [](RightPanelItems& p) { p.OnCompleteButtonClicked(); });
}

void RightPanelItems::BuildPalettes() {
  engine::Ref<RightPanelItems> self = this;
  _colorPalette = LoadPalette("PaintingGames/Colors", true);
  // Sprite and colour are paired by position, which is why this palette is loaded in numeric
  // order: the list must follow the same order. With 12 sprites and 10 colours the last two plates
  // stay white.
  for (std::size_t i = 0; i < _colorPalette.size(); ++i) {
    engine::GameObject* button = colorPrefab.Instantiate(colorParent.Get());
    if (!button) continue;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(_colorPalette[i]);
    engine::Color colour = engine::Color::White();
    if (auto* plate = button->GetComponent<ColorPlateScript>()) {
      if (colorPaletteListSO && i < colorPaletteListSO->colorPaletteList.size())
        colour = colorPaletteListSO->colorPaletteList[i];
      plate->Init(colour, nullptr);
    }
    // The cast is unchecked, so the prefab's root must have a RectTransform.
    auto* rect = static_cast<engine::RectTransform*>(&button->transform());
    engine::Ref<engine::RectTransform> at = rect;
    if (auto* b = button->GetComponent<engine::Button>())
      b->onClick.Add([self, at, colour] {
        if (self && at) self->Cb_OnColorPaletteClicked(*at, colour);
      });
  }
  // Patterns and glitter are built alike, from the same prefab. Each plate also gets its sprite,
  // so that the lens can hand the tile on when the plate comes to rest under it.
  auto tiles = [&](const std::string& folder, engine::RectTransform* parent, std::vector<SpritePtr>& into) {
    into = LoadPalette(folder, false);
    for (const SpritePtr& sprite : into) {
      engine::GameObject* button = patternPrefab.Instantiate(parent);
      if (!button) continue;
      if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
      if (auto* plate = button->GetComponent<ColorPlateScript>()) plate->Init(engine::Color::White(), sprite);
      engine::Ref<engine::RectTransform> at = static_cast<engine::RectTransform*>(&button->transform());
      if (auto* b = button->GetComponent<engine::Button>())
        b->onClick.Add([self, at, sprite] {
          if (self && at) self->Cb_OnPatternButtonClicked(*at, sprite);
        });
    }
  };
  tiles("PaintingGames/PatternImages", palleteParent.Get(), _patternPalette);
  tiles("PaintingGames/GlitterImages", glitterParent.Get(), _glitterPalette);
}

// Shrinks the last chosen button back to 1 and grows the new one to 1.2. A missing button changes
// nothing, so the earlier highlight stays.
void RightPanelItems::Highlight(engine::Button* button) {
  if (!button) return;
  if (_currentSelected) engine::tween::Scale(*_currentSelected, 1.0f, kHighlightSeconds);
  _currentSelected = &button->transform();
  engine::tween::Scale(button->transform(), scaleValue, kHighlightSeconds);
}

// Shows one palette and hides the other two. The scroll rect and _shown have to change together,
// because SnapTo moves _shown while the child drags the scroll rect's content.
void RightPanelItems::ShowPalette(engine::RectTransform* palette) {
  if (!palette) return;
  for (engine::RectTransform* p : {colorParent.Get(), palleteParent.Get(), glitterParent.Get()})
    if (p) p->gameObject().SetActive(p == palette);
  if (scrollRect) scrollRect->SetContent(palette);
  _shown = palette;
}

void RightPanelItems::OnPencilColorPaletteClicked(bool isPencil, bool isFill) {
  ClickSound();
  BrushController* brush = brushController.Get();
  // A pattern or glitter tool may have left the brush white; this brings the child's last colour
  // back.
  if (brush) brush->SetBrushColor(currentColor);
  // With both flags set, only the colour and the palette change, and the tool in hand stays.
  if (!(isPencil && isFill)) {
    Highlight(isFill ? fillBtn.Get() : isPencil ? pencilBtn.Get() : brushBtn.Get());
    if (brush) {
      brush->SetBrushType(isFill ? BrushType::Fill : BrushType::Stroke);
      // Fill covers the whole layer, so the scale has no effect on it and is left as it was.
      if (!isFill) brush->SetBrushScale(isPencil ? pencilScale : brushScale);
    }
  }
  ShowPalette(colorParent.Get());
}

void RightPanelItems::OnPatternAndGlitterButtonClicked(bool isPattern) {
  ClickSound();
  Highlight(isPattern ? patternBtn.Get() : glitterBtn.Get());
  if (BrushController* brush = brushController.Get()) {
    // Only the brush turns white. currentColor is left alone, so the pencil, brush and fill can
    // restore it later.
    brush->SetBrushColor(engine::Color::White());
    brush->SetBrushType(BrushType::Pattern);
    brush->SetBrushScale(patternScale);
    const auto& tiles = isPattern ? _patternPalette : _glitterPalette;
    if (!tiles.empty() && brush->PatternTexture() != tiles.front()) {
      // A tile already chosen from this set is kept. Coming from the other set, or with no tile
      // yet, the first one is taken: going from the third pattern to glitter selects the first
      // glitter tile, while tapping pattern again keeps the third.
      bool fromThisSet = std::find(tiles.begin(), tiles.end(), brush->PatternTexture()) != tiles.end();
      if (!fromThisSet) brush->SetPatternTexture(tiles.front());
    }
  }
  ShowPalette(isPattern ? palleteParent.Get() : glitterParent.Get());
}

// The palette on show and the brush colour are left alone, so the eraser changes only the type and
// the scale.
void RightPanelItems::OnEraserButtonClicked() {
  ClickSound();
  Highlight(eraserBtn.Get());
  if (BrushController* brush = brushController.Get()) {
    brush->SetBrushType(BrushType::Eraser);
    brush->SetBrushScale(eraserScale);
  }
}

// Saves the painting twice: a gallery picture, and a thumbnail when a folder has been set. The
// thumbnail's folder and name stay the same while a picture is open, so finishing again writes to
// the same file.
void RightPanelItems::OnCompleteButtonClicked() {
  if (auto* plugin = VedeZerEdodoz::PluginManager::Instance()) plugin->PlaySound(VedeZerEdodoz::CommonSound::ButtonClick);
  PaintableScreenshot::Save("", "", engine::Color::White(), true);
  // The level list shows the child's own painting from now on.
  if (!thumbnailFolder.empty()) PaintableScreenshot::Save(thumbnailFolder, thumbnailName, engine::Color::White(), false);
}

void RightPanelItems::OnUndoBtnClicked() {
  ClickSound();
  if (historyController) historyController->Undo();
}

void RightPanelItems::OnDeleteBtnClicked() {
  ClickSound();
  // A picture can have several paintables, each with its own layer, and all of them are emptied.
  // Refs that no longer point at one are skipped.
  for (auto& p : myPaintable)
    if (p) p->ClearBuffer();
}

void RightPanelItems::OnScrollEndDrag() {
  engine::Log::Error("OnScrollEndDrag " + std::to_string(scrollRect ? scrollRect->verticalNormalizedPosition() : 0.0f));
}

// Scrolls the shown palette vertically until the button is level with rect1. The button must
// belong to that palette, since no other content is moved.
void RightPanelItems::SnapTo(engine::RectTransform& button) {
  engine::RectTransform* content = _shown.Get();
  if (!content || !rect1 || !content->parent()) return;
  engine::Transform& space = *content->parent();
  // Both heights are taken in the space of the content's parent, the one the content moves in, so
  // their difference can be applied to its anchored position directly.
  float by = space.InverseTransformPoint(button.position()).y;
  float ly = space.InverseTransformPoint(rect1->position()).y;
  // With the button at -300, the lens at -50 and the content at 100, this gives 100 - (-250) =
  // 350: the content rises by 250 and takes the button up to the lens.
  float y = content->anchoredPosition().y - (by - ly);
  // Leftover scroll speed would pull against the tween.
  if (scrollRect) scrollRect->StopMovement();
  engine::tween::AnchorPosY(*content, y, kSnapSeconds);
}

void RightPanelItems::Cb_OnColorPaletteClicked(engine::RectTransform& button, engine::Color colour) {
  (void)colour;  // the lens picks the colour once the button rests under it
  SnapTo(button);
}

void RightPanelItems::Cb_OnPatternButtonClicked(engine::RectTransform& button, const SpritePtr& sprite) {
  // Unlike a colour, a tile is applied at once, so the child can paint with it before the scroll
  // ends. When the lens then reports the same tile, OnColorPlateSelected sees no change.
  if (brushController) brushController->SetPatternTexture(sprite);
  SnapTo(button);
}

void RightPanelItems::OnColorPlateSelected(ColorPlateScript* plate) {
  if (!plate || !brushController) return;
  // A colour is also stored in currentColor, so it survives a switch to a pattern and back. A tile
  // goes to the brush only if it has a sprite and differs from the present one.
  if (plate->myPallateType == MyPallateType::Color) {
    currentColor = plate->myColor;
    brushController->SetBrushColor(currentColor);
  } else if (plate->mySprite && plate->mySprite != brushController->PatternTexture()) {
    brushController->SetPatternTexture(plate->mySprite);
  }
}

}  // namespace PaintingGame
