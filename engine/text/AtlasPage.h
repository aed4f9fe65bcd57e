#pragma once
// One square RGBA8 texture's worth of glyphs, in CPU memory. Glyphs are packed on shelves
// (rows of similar height), which suits text well: glyphs of one size are nearly the same height.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/GlyphBitmap.h"

namespace engine::text {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // from the page's bottom-left pixel
};

class AtlasPage {
 public:
  explicit AtlasPage(int size);

  int Size() const { return size_; }  // width and height, pixels
  // size * size * 4 bytes, straight alpha, bottom row first (v = 0 at the bottom)
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Bumped by every change to the pixels; the renderer re-uploads when it differs from
  // the version it last sent to the GPU.
  std::uint64_t Version() const { return version_; }

  // Copies the bitmap in with a transparent border, so bilinear sampling never picks up a
  // neighbour; empty when the page has no room left.
  std::optional<PixelRect> Insert(const GlyphBitmap& bitmap);

 private:
  struct Shelf {
    int y = 0, height = 0, usedWidth = 0;
  };
  std::optional<PixelRect> Allocate(int width, int height);

  int size_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int usedHeight_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace engine::text
