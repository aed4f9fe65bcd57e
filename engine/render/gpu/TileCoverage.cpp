#include "engine/render/gpu/TileCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine::gpu {

void TileCoverage::Reset(int width, int height, int tile) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  tile_ = std::max(tile, 1);
  columns_ = (width_ + tile_ - 1) / tile_;
  rows_ = (height_ + tile_ - 1) / tile_;
  marks_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
}

void TileCoverage::Mark(IntRect pixels) {
  IntRect r = IntRect::Intersect(pixels, {0, 0, width_, height_});
  if (r.Empty()) return;
  int c0 = r.x / tile_, c1 = (r.x + r.width - 1) / tile_;
  int r0 = r.y / tile_, r1 = (r.y + r.height - 1) / tile_;
  for (int row = r0; row <= r1; ++row) std::fill_n(marks_.begin() + row * columns_ + c0, c1 - c0 + 1, 1);
}

void TileCoverage::MarkTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                 const Mat4& mvp, IntRect viewport, IntRect clip) {
  std::size_t corners = indices.empty() ? vertices.size() : indices.size();
  for (std::size_t t = 0; t + 3 <= corners; t += 3) {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool behind = false;
    for (std::size_t k = 0; k < 3; ++k) {
      Vec3 p = vertices[indices.empty() ? t + k : indices[t + k]].position;
      float w = mvp.at(3, 0) * p.x + mvp.at(3, 1) * p.y + mvp.at(3, 2) * p.z + mvp.at(3, 3);
      if (!(w > 1e-6f)) {
        behind = true;
        break;
      }
      float x = (mvp.at(0, 0) * p.x + mvp.at(0, 1) * p.y + mvp.at(0, 2) * p.z + mvp.at(0, 3)) / w;
      float y = (mvp.at(1, 0) * p.x + mvp.at(1, 1) * p.y + mvp.at(1, 2) * p.z + mvp.at(1, 3)) / w;
      float px = viewport.x + (x + 1) * 0.5f * viewport.width,
            py = viewport.y + (y + 1) * 0.5f * viewport.height;
      if (k == 0) x0 = x1 = px, y0 = y1 = py;
      x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
    if (behind || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
      Mark(clip);
      continue;
    }
    auto bound = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    int left = static_cast<int>(std::floor(bound(x0))) - 1,
        bottom = static_cast<int>(std::floor(bound(y0))) - 1;
    int right = static_cast<int>(std::ceil(bound(x1))) + 1, top = static_cast<int>(std::ceil(bound(y1))) + 1;
    Mark(IntRect::Intersect(clip, {left, bottom, right - left, top - bottom}));
  }
}

void TileCoverage::Grow(int pixels) {
  if (pixels <= 0 || marks_.empty()) return;
  int reach = (pixels + tile_ - 1) / tile_;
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

bool TileCoverage::Any() const {
  return std::any_of(marks_.begin(), marks_.end(), [](unsigned char m) { return m != 0; });
}

std::vector<IntRect> TileCoverage::Rects() const {
  std::vector<IntRect> rects;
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
