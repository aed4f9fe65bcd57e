/*
 * Keeps one byte per square tile of a target to bound where draws may have landed, marking too
 * much rather than too little. Reset fixes the grid and must come before marking; MarkTriangles
 * passes a screen box per triangle to Mark, Grow widens the marks, KeepCommon narrows them, and
 * Rects turns them into pixel rectangles. Rows of tiles lie one after another in the array.
 */
#include "engine/render/gpu/TileCoverage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gpu/ScreenBox.h"

namespace engine::gpu {

void TileCoverage::Reset(int width, int height, int tile, float faint) {
  faint_ = std::max(faint, 0.0f);
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  tile_ = std::max(tile, 1);
  // Rounds up so that a partial tile at the edge gets its own column: 100 pixels in tiles of 16
  // make 115 / 16 = 7 columns, the last covering 4 pixels.
  columns_ = (width_ + tile_ - 1) / tile_;
  rows_ = (height_ + tile_ - 1) / tile_;
  marks_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
}

void TileCoverage::Mark(IntRect pixels) {
  IntRect r = IntRect::Intersect(pixels, {0, 0, width_, height_});
  if (r.Empty()) return;
  // The last pixel is x + width - 1. With tiles of 16, x = 16 and width 16 give columns 1 to 31 /
  // 16 = 1; without the -1 the next tile would be marked too.
  int c0 = r.x / tile_, c1 = (r.x + r.width - 1) / tile_;
  int r0 = r.y / tile_, r1 = (r.y + r.height - 1) / tile_;
  for (int row = r0; row <= r1; ++row) std::fill_n(marks_.begin() + row * columns_ + c0, c1 - c0 + 1, 1);
}

void TileCoverage::MarkTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                 const Mat4& mvp, IntRect viewport, IntRect clip,
                                 std::optional<float> lightScale) {
  // Without indices, each three vertices in turn form a triangle; one or two corners left over at
  // the end are ignored.
  std::size_t corners = indices.empty() ? vertices.size() : indices.size();
  auto corner = [&](std::size_t i) -> const Vertex& { return vertices[indices.empty() ? i : indices[i]]; };
  bool weighed = lightScale && faint_ > 0;
  for (std::size_t t = 0; t + 3 <= corners; t += 3) {
    if (weighed) {
      // Colours are interpolated across the triangle, so no point of it is brighter than
      // its brightest channel at any corner times its highest alpha at any corner.
      float channel = 0, alpha = 0;
      for (std::size_t k = 0; k < 3; ++k) {
        const Color& c = corner(t + k).color;
        channel = std::max({channel, c.r, c.g, c.b});
        alpha = std::max(alpha, c.a);
      }
      // Channel 0.5, alpha 0.2 and scale 1 give 0.1, which a faint limit of 0.2 skips. Light
      // exactly at the limit is still marked.
      if (channel * alpha * *lightScale < faint_) continue;
    }
    ScreenBox box(mvp, viewport);
    for (std::size_t k = 0; k < 3; ++k)
      if (!box.Add(corner(t + k).position)) break;
    Mark(box.Box(clip));
  }
}

void TileCoverage::Grow(int pixels) {
  if (pixels <= 0 || marks_.empty()) return;
  int reach = (pixels + tile_ - 1) / tile_;
  // Spreads along x into a second buffer, then along y from there, which gives a square reach.
  // Writing straight into the marks would spread freshly set tiles again.
  std::vector<unsigned char> along(marks_.size(), 0);
  for (int row = 0; row < rows_; ++row)
    for (int c = 0; c < columns_; ++c)
      if (Marked(c, row)) {
        int from = std::max(0, c - reach), to = std::min(columns_ - 1, c + reach);
        std::fill_n(along.begin() + row * columns_ + from, to - from + 1, 1);
      }
  std::fill(marks_.begin(), marks_.end(), 0);
  for (int row = 0; row < rows_; ++row)
    for (int c = 0; c < columns_; ++c)
      if (along[static_cast<std::size_t>(row * columns_ + c)]) {
        int from = std::max(0, row - reach), to = std::min(rows_ - 1, row + reach);
        for (int r = from; r <= to; ++r) marks_[static_cast<std::size_t>(r * columns_ + c)] = 1;
      }
}

void TileCoverage::KeepCommon(const TileCoverage& other) {
  if (other.width_ != width_ || other.height_ != height_ || other.tile_ != tile_) return;
  // The equal sizes checked above make both arrays the same length, and marks are 0 or 1, so a
  // bitwise and keeps the shared ones.
  for (std::size_t i = 0; i < marks_.size(); ++i) marks_[i] &= other.marks_[i];
}

bool TileCoverage::Any() const {
  return std::any_of(marks_.begin(), marks_.end(), [](unsigned char m) { return m != 0; });
}

std::vector<IntRect> TileCoverage::Rects() const {
  std::vector<IntRect> rects;
  // Holds indexes rather than pointers, because push_back may move the rectangles.
  std::vector<std::size_t> open;  // rectangles of the row before, which this row may extend
  for (int row = 0; row < rows_; ++row) {
    std::vector<std::size_t> next;
    int y = row * tile_, h = std::min(tile_, height_ - y);
    for (int c = 0; c < columns_;) {
      if (!Marked(c, row)) {
        ++c;
        continue;
      }
      int start = c;
      while (c < columns_ && Marked(c, row)) ++c;
      int x = start * tile_, w = std::min(c * tile_, width_) - x;
      // Merges only a run with the same x and width that ends where this row starts: with tiles of
      // 16, two tiles marked in rows 0 and 1 become one {0, 0, 32, 32}.
      auto same = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return rects[i].x == x && rects[i].width == w && rects[i].y + rects[i].height == y;
      });
      if (same != open.end()) {
        rects[*same].height += h;
        next.push_back(*same);
      } else {
        next.push_back(rects.size());
        rects.push_back({x, y, w, h});
      }
    }
    open = std::move(next);
  }
  return rects;
}

}  // namespace engine::gpu
