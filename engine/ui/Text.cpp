/*
 * Lays text out in screen pixels and hands the results back in canvas units. The current layout
 * and the preferred height each have a cache guarded by a Key of their inputs; PopulateMesh turns
 * the current layout's quads into mesh quads. Sizes are multiplied by Scale on the way in and
 * divided by it on the way out, so both steps must use the same scale.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <map>

#include "engine/core/RectTransform.h"
#include "engine/text/LayoutText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextAtlas.h"

namespace engine {

namespace {

// The default faces are opened once and shared by every text.
text::Font& DefaultFont(text::FontStyle style) {
  static std::map<text::FontStyle, std::shared_ptr<text::Font>> faces;
  auto& face = faces[style];
  // The map lookup creates an empty entry for a new style, which is filled here on first use.
  if (!face) face = text::Font::OpenDefault(style, 32);
  return *face;
}

// Lists the settings that make a cached layout stale; a setting left out here could change without
// a new layout.
bool SameSettings(const text::TextSettings& a, const text::TextSettings& b) {
  return a.fontSize == b.fontSize && a.rect == b.rect && a.alignment == b.alignment && a.wrap == b.wrap &&
         a.lineSpacing == b.lineSpacing && a.verticalOverflow == b.verticalOverflow && a.bestFit == b.bestFit &&
         a.bestFitMinSize == b.bestFitMinSize && a.bestFitMaxSize == b.bestFitMaxSize;
}

// Large enough for any screen, small enough to stay exact in floats.
constexpr float kUnbounded = 1.0e6f;

}  // namespace

bool Text::Key::Matches(const Key& o) const {
  // The generation is part of the match because clearing the shared atlas invalidates the glyph
  // places a layout refers to.
  return text == o.text && font == o.font && scale == o.scale && generation == o.generation &&
         SameSettings(settings, o.settings);
}

void Text::SetText(std::string utf8) {
  if (utf8 == _text) return;
  _text = std::move(utf8);
  SetLayoutDirty();
}

void Text::SetFont(std::shared_ptr<text::Font> font) {
  _font = std::move(font);
  SetLayoutDirty();
}

void Text::SetFontStyle(text::FontStyle style) {
  _style = style;
  SetLayoutDirty();
}

void Text::SetFontSize(int size) {
  _fontSize = std::max(1, size);
  SetLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  _wrap = m;
  SetLayoutDirty();
}

void Text::SetLineSpacing(float s) {
  _lineSpacing = s;
  SetLayoutDirty();
}

text::Font& Text::EffectiveFont() const { return _font ? *_font : DefaultFont(_style); }

float Text::Scale() const {
  Canvas* c = canvas();
  float s = c ? c->scaleFactor() : 1.0f;
  // Callers divide by the result, so a scale of zero or below becomes 1.
  return s > 0 ? s : 1.0f;
}

text::TextSettings Text::Settings(float scale, Rect pixels, bool forPreferredSize) const {
  text::TextSettings s;
  // Rounded to whole pixels: size 32 at scale 1.5 gives 48. The floor of 1 holds even at tiny
  // scales.
  s.fontSize = std::max(1, static_cast<int>(std::lround(_fontSize * scale)));
  s.rect = pixels;
  s.alignment = _alignment;
  s.wrap = _wrap == HorizontalWrapMode::Wrap;
  s.lineSpacing = _lineSpacing;
  // A preferred size must not depend on the height the text has now, so dropping lines and best
  // fit are both off for it.
  s.verticalOverflow = forPreferredSize ? text::VerticalOverflow::Overflow : _vertical;
  s.bestFit = !forPreferredSize && _bestFit;
  s.bestFitMinSize = std::max(1, static_cast<int>(std::lround(_bestFitMin * scale)));
  s.bestFitMaxSize = std::max(1, static_cast<int>(std::lround(_bestFitMax * scale)));
  return s;
}

// Overwrites the cache in place, so a reference returned earlier shows the new layout after the
// next rebuild.
const text::TextLayout& Text::Layout(const Key& key, text::TextLayout& cache, Key& cachedKey) const {
  cache = text::LayoutText(key.text, EffectiveFont(), ui::TextAtlas::Shared().atlas(), key.settings);
  cachedKey = key;
  return cache;
}

const text::TextLayout& Text::layout() const {
  float scale = Scale();
  RectTransform* rt = rectTransform();
  Rect local = rt ? rt->rect() : Rect{};
  Rect pixels{local.x * scale, local.y * scale, local.width * scale, local.height * scale};
  Key key{_text, EffectiveFont().Id(), scale, pixels, Settings(scale, pixels, false),
          ui::TextAtlas::Shared().generation()};
  // The flag is needed because the cached key holds only default values until the first layout.
  if (_hasLayout && key.Matches(_layoutKey)) return _layout;
  _hasLayout = true;
  return Layout(key, _layout, _layoutKey);
}

float Text::drawnFontSize() const { return layout().fontSize / Scale(); }

float Text::preferredWidth() const {
  float scale = Scale();
  // Only the rounded font size is taken from the settings, so the width is measured at the same
  // pixel size the layout starts from.
  Vec2 size = text::MeasureText(_text, EffectiveFont(), Settings(scale, {}, true).fontSize);
  return size.x / scale;
}

float Text::preferredHeight() const {
  float scale = Scale();
  RectTransform* rt = rectTransform();
  float width = rt ? rt->rect().width : 0;
  // Wrapped at the width the rectangle has now, with no limit below.
  Rect pixels{0, -kUnbounded, _wrap == HorizontalWrapMode::Wrap ? width * scale : 0, kUnbounded};
  // Kept apart from the drawn layout's key, so asking for both in turn does not rebuild either.
  // Without wrapping the key's width is 0, and resizing the rectangle costs no new layout.
  Key key{_text, EffectiveFont().Id(), scale, pixels, Settings(scale, pixels, true),
          ui::TextAtlas::Shared().generation()};
  if (!_hasPreferred || !key.Matches(_preferredKey)) {
    _hasPreferred = true;
    Layout(key, _preferred, _preferredKey);
  }
  return _preferred.preferredSize.y / scale;
}

void Text::PopulateMesh(UIMesh& mesh, const MeshContext& context) const {
  if (_text.empty()) return;
  // Must come before the PageTexture calls, so that glyphs added to the atlas by this layout are
  // in the uploaded pages.
  const text::TextLayout& l = layout();
  float inv = 1.0f / Scale();
  std::map<int, int> pageSlots;
  for (const text::TextQuad& q : l.quads) {
    // Maps an atlas page to its index in mesh.textures, adding each page once: pages 0, 0, 2 in an
    // empty mesh get slots 0, 0, 1. Without a device a null entry is still added, which keeps the
    // indices right.
    auto [it, added] = pageSlots.emplace(q.page, static_cast<int>(mesh.textures.size()));
    if (added)
      mesh.textures.push_back(context.device ? ui::TextAtlas::Shared().PageTexture(*context.device, q.page) : nullptr);
    Rect p{q.position.x * inv, q.position.y * inv, q.position.width * inv, q.position.height * inv};
    // Letters are white coverage tinted by the colour; emoji keep their own colours.
    Color c = q.color ? Color{1, 1, 1, color().a} : color();
    mesh.AddRect(p, q.uv, c, it->second);
  }
}

}  // namespace engine
