#include "engine/text/AtlasPage.h"

#include <algorithm>
#include <cstring>

namespace engine::text {
namespace {

constexpr int kPadding = 1;  // transparent pixels kept on every side of a glyph

}  // namespace

AtlasPage::AtlasPage(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * size * 4, 0) {}

std::optional<PixelRect> AtlasPage::Allocate(int width, int height) {
  // The shelf that wastes the least height, among those with room.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < height || shelf.usedWidth + width > size_) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  // A shelf much taller than the glyph would waste a band of the page; open a new one instead
  // while there is room for it.
  bool wasteful = best && best->height > height + height / 2 + 2;
  if ((!best || wasteful) && usedHeight_ + height <= size_ && width <= size_) {
    shelves_.push_back(Shelf{usedHeight_, height, 0});
    usedHeight_ += height;
    best = &shelves_.back();
  }
  if (!best) return std::nullopt;
  PixelRect rect{best->usedWidth, best->y, width, height};
  best->usedWidth += width;
  return rect;
}

std::optional<PixelRect> AtlasPage::Insert(const GlyphBitmap& bitmap) {
  std::optional<PixelRect> cell = Allocate(bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding);
  if (!cell) return std::nullopt;
  PixelRect rect{cell->x + kPadding, cell->y + kPadding, bitmap.width, bitmap.height};
  std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * 4;
  for (int y = 0; y < bitmap.height; ++y) {
    std::size_t dest = (static_cast<std::size_t>(rect.y + y) * size_ + rect.x) * 4;
    std::memcpy(&pixels_[dest], &bitmap.rgba[y * rowBytes], rowBytes);
  }
  ++version_;
  return rect;
}

}  // namespace engine::text
