#pragma once
// Interface text through the text module: a UTF-8 string (emoji included) in a font and
// size, aligned in the rectangle, wrapped at spaces or left to run on, lines beyond the
// bottom kept or dropped, and best fit choosing the largest size that fits. Glyphs are
// drawn at the screen's pixel size (font size times the canvas scale) so text stays sharp
// on every screen. Its preferred size (widest line unwrapped, height of the wrapped lines)
// feeds layout groups and size fitters.
#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };

  const std::string& text() const { return _text; }
  void SetText(std::string utf8);
  // null: the default interface face in fontStyle.
  const std::shared_ptr<text::Font>& font() const { return _font; }
  void SetFont(std::shared_ptr<text::Font> font);
  text::FontStyle fontStyle() const { return _style; }
  void SetFontStyle(text::FontStyle style);
  int fontSize() const { return _fontSize; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a) { _alignment = a; }
  HorizontalWrapMode horizontalOverflow() const { return _wrap; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  text::VerticalOverflow verticalOverflow() const { return _vertical; }
  void SetVerticalOverflow(text::VerticalOverflow v) { _vertical = v; }
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float s);
  bool resizeTextForBestFit() const { return _bestFit; }
  void SetResizeTextForBestFit(bool on) { _bestFit = on; }
  int resizeTextMinSize() const { return _bestFitMin; }
  int resizeTextMaxSize() const { return _bestFitMax; }
  void SetResizeTextMinSize(int s) { _bestFitMin = s; }
  void SetResizeTextMaxSize(int s) { _bestFitMax = s; }

  // The face actually used.
  text::Font& EffectiveFont() const;
  // The text laid out in the current rectangle, at the canvas's pixel scale; sizes in it
  // are screen pixels. Cached until something it depends on changes.
  const text::TextLayout& layout() const;
  // Font size the text is drawn at (best fit may pick it), in canvas units.
  float drawnFontSize() const;
  // Lines shown in the current rectangle.
  int lineCount() const { return layout().lineCount; }

  float preferredWidth() const override;
  float preferredHeight() const override;
  std::string TypeName() const override { return "Text"; }

 protected:
  void PopulateMesh(UIMesh& mesh, const MeshContext& context) const override;

 private:
  struct Key {
    std::string text;
    std::uint32_t font = 0;
    float scale = 0;
    Rect rect;
    text::TextSettings settings;
    std::uint64_t generation = 0;
    bool Matches(const Key& o) const;
  };
  float Scale() const;
  text::TextSettings Settings(float scale, Rect pixels, bool forPreferredSize) const;
  const text::TextLayout& Layout(const Key& key, text::TextLayout& cache, Key& cachedKey) const;

  std::string _text;
  std::shared_ptr<text::Font> _font;
  text::FontStyle _style = text::FontStyle::Regular;
  int _fontSize = 32;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode _wrap = HorizontalWrapMode::Wrap;
  text::VerticalOverflow _vertical = text::VerticalOverflow::Overflow;
  float _lineSpacing = 1;
  bool _bestFit = false;
  int _bestFitMin = 10, _bestFitMax = 40;

  mutable text::TextLayout _layout, _preferred;
  mutable Key _layoutKey, _preferredKey;
  mutable bool _hasLayout = false, _hasPreferred = false;
};

}  // namespace engine
