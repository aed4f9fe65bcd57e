#pragma once
// The tool panel of the painting screen: pencil, brush, fill, pattern, glitter and
// eraser, the scrolling palette under the lens, undo, delete and finish.
#include <memory>
#include <string>
#include <vector>

#include "app/games/painting/ColorPaletteListSO.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace PaintingGame {

class BrushController;
class ColorPlateScript;
class HistoryController;
class Paintable;

class RightPanelItems : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  static constexpr float scaleValue = 1.2f;
  static constexpr float kHighlightSeconds = 0.5f;
  static constexpr float kSnapSeconds = 0.5f;

  // --- set on the template
  engine::ObjectTemplate patternPrefab, colorPrefab;
  engine::Ref<engine::RectTransform> colorParent, palleteParent, glitterParent;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Button> pencilBtn, patternBtn, brushBtn, fillBtn, glitterBtn, eraserBtn, completeBtn;
  float brushScale = 1.6f, pencilScale = 0.5f, patternScale = 1.3f, eraserScale = 1.3f;
  engine::Ref<HistoryController> historyController;
  std::vector<engine::Ref<Paintable>> myPaintable;
  engine::Ref<BrushController> brushController;
  std::shared_ptr<ColorPaletteListSO> colorPaletteListSO;
  engine::Ref<engine::RectTransform> rect1;  // the lens's place in the palette
  // The picture being painted: where its thumbnail goes once finished.
  std::string thumbnailFolder, thumbnailName;

  engine::Color currentColor{1, 0, 0, 1};

  void OnPencilColorPaletteClicked(bool isPencil, bool isFill);
  void OnPatternAndGlitterButtonClicked(bool isPattern);
  void OnEraserButtonClicked();
  void OnCompleteButtonClicked();
  void OnUndoBtnClicked();
  void OnDeleteBtnClicked();
  void OnScrollEndDrag();
  void SnapTo(engine::RectTransform& button);
  void Cb_OnColorPaletteClicked(engine::RectTransform& button, engine::Color colour);
  void Cb_OnPatternButtonClicked(engine::RectTransform& button, const SpritePtr& sprite);
  void OnColorPlateSelected(ColorPlateScript* plate);

  engine::Transform* currentSelected() const { return _currentSelected.Get(); }
  engine::RectTransform* shownPalette() const { return _shown.Get(); }
  const std::vector<SpritePtr>& colorPalette() const { return _colorPalette; }

  // Sprites of a palette folder; colours in numeric order of their names.
  static std::vector<SpritePtr> LoadPalette(const std::string& folder, bool numeric);
  // "1", "2", "10": by the number the names spell.
  static void SortByNumber(std::vector<SpritePtr>& sprites);

  std::string TypeName() const override { return "RightPanelItems"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void BindButtons();
  void BuildPalettes();
  void Highlight(engine::Button* button);
  void ShowPalette(engine::RectTransform* palette);

  engine::Ref<engine::Transform> _currentSelected;
  engine::Ref<engine::RectTransform> _shown;
  std::vector<SpritePtr> _colorPalette, _patternPalette, _glitterPalette;
  engine::Event<ColorPlateScript*>::Id _lensListener = 0;
  bool _listening = false;
};

}  // namespace PaintingGame
