#pragma once
// Every glyph the interface has drawn, packed into RGBA8 pages the renderer uploads as
// textures. Letters are white with their coverage in alpha, so one page serves every text
// colour; emoji keep their own colours (AtlasGlyph::color says which is which).
// CPU side only: the renderer compares versions and re-uploads pages that changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/AtlasPage.h"
#include "engine/text/GlyphKey.h"

namespace engine::text {

struct AtlasGlyph {
  int page = 0;      // index into GlyphAtlas::Page()
  PixelRect pixels;  // where it sits in the page
  Rect uv;           // the same in texture coordinates, 0..1, v up
  int bearingX = 0;  // see GlyphBitmap
  int bearingY = 0;
  int advance = 0;
  bool color = false;
  bool Visible() const { return pixels.width > 0 && pixels.height > 0; }
};

class GlyphAtlas {
 public:
  // A page is 1 MB in CPU memory and as much again on the GPU; one holds the letters of a
  // screen at 540 x 960, a few those of 1080 x 1920. The atlas is started over at every
  // change of screen, so the pages held are what one screen needs, never more than 16.
  static constexpr int kDefaultPageSize = 512;
  static constexpr int kDefaultMaxPages = 16;

  explicit GlyphAtlas(int pageSize = kDefaultPageSize, int maxPages = kDefaultMaxPages);

  const AtlasGlyph* Find(const GlyphKey& key) const;
  // The glyph for the key; `render` runs only the first time a key is seen. A glyph that
  // fits no page is logged once and kept as an invisible glyph with its advance, so text
  // still spaces correctly. References stay valid until Clear().
  const AtlasGlyph& Acquire(const GlyphKey& key, const std::function<GlyphBitmap()>& render);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const { return *pages_.at(index); }
  int PageSize() const { return pageSize_; }
  int GlyphCount() const { return static_cast<int>(glyphs_.size()); }
  // Grows whenever a page gains pixels, a page is added or the atlas is cleared.
  std::uint64_t Version() const { return version_; }

  // Forgets every glyph and page (for example after a change of screen size); layouts made
  // before must be made again.
  void Clear();

 private:
  AtlasGlyph Pack(const GlyphBitmap& bitmap);

  int pageSize_;
  int maxPages_;
  std::vector<std::unique_ptr<AtlasPage>> pages_;
  std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs_;
  std::uint64_t version_ = 0;
  bool reportedFull_ = false;
};

}  // namespace engine::text
