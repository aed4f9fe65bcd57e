/*
 * Maps glyph keys to places in texture pages, rendering and packing a glyph when its key is first
 * acquired. A miss runs the callback and hands the bitmap to Pack, which tries the open pages in
 * order and adds one while the limit allows. Blanks and glyphs that found no room are stored too,
 * so they are not rendered again. Entries leave only through Clear.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::text {

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(16, pageSize)), maxPages_(std::max(1, maxPages)) {}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) const {
  auto it = glyphs_.find(key);
  return it == glyphs_.end() ? nullptr : &it->second;
}

const AtlasGlyph& GlyphAtlas::Acquire(const GlyphKey& key, const std::function<GlyphBitmap()>& render) {
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  // Map nodes do not move on a rehash, so references handed out earlier survive this insertion.
  return glyphs_.emplace(key, Pack(render())).first->second;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  AtlasGlyph glyph;
  glyph.bearingX = bitmap.bearingX;
  glyph.bearingY = bitmap.bearingY;
  glyph.advance = bitmap.advance;
  glyph.color = bitmap.color;
  bool drawable = bitmap.width > 0 && bitmap.height > 0 &&
                  bitmap.rgba.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height * 4;
  if (!drawable) return glyph;
  std::optional<PixelRect> rect;
  for (std::size_t i = 0; i < pages_.size() && !rect; ++i) {
    rect = pages_[i]->Insert(bitmap);
    if (rect) glyph.page = static_cast<int>(i);
  }
  if (!rect && static_cast<int>(pages_.size()) < maxPages_) {
    pages_.push_back(std::make_unique<AtlasPage>(pageSize_));
    Log::Info("Text: glyph atlas page " + std::to_string(pages_.size()) + " of " + std::to_string(maxPages_) +
              " opened (" + std::to_string(glyphs_.size()) + " glyphs before it)");
    rect = pages_.back()->Insert(bitmap);
    glyph.page = static_cast<int>(pages_.size()) - 1;
  }
  if (!rect) {
    if (!reportedFull_)
      Log::Warning("Text: glyph atlas is full (" + std::to_string(pages_.size()) + " pages of " +
                   std::to_string(pageSize_) + " px) or a glyph of " + std::to_string(bitmap.width) + "x" +
                   std::to_string(bitmap.height) + " px is too big; it will not be drawn");
    reportedFull_ = true;
    // The failed attempt may have left the new page's index here; the empty pixel rectangle is
    // what keeps the glyph invisible.
    glyph.page = 0;
    return glyph;
  }
  ++version_;
  float size = static_cast<float>(pageSize_);
  glyph.pixels = *rect;
  // On a 512 pixel page, x = 128 and width = 32 become 0.25 and 0.0625.
  glyph.uv = Rect{rect->x / size, rect->y / size, rect->width / size, rect->height / size};
  return glyph;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  pages_.clear();
  // Raised rather than reset, so a renderer holding an older version sees the change.
  ++version_;
  reportedFull_ = false;
}

}  // namespace engine::text
