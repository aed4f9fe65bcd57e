#pragma once
// The box of pixels a draw (or one of its triangles) can touch: its points taken through the
// model-view-projection onto the viewport, and a pixel added all round for rounding. A point
// behind the eye makes the box meaningless, as does one too far off to be finite: the box is
// then the whole clip. The window's damage, a render target's and the additive glow's tiles
// are all found this way.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/gpu/IntRect.h"

namespace engine::gpu {

// A point in a draw's model units taken through the model-view-projection onto the viewport:
// x and y in pixels, z the depth after the divide (-1..1 inside the depth range). Nothing when
// the point lies behind the eye.
inline std::optional<Vec3> ToViewportPixels(Vec3 p, const Mat4& m, IntRect viewport) {
  float w = m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3);
  if (!(w > 1e-6f)) return std::nullopt;
  float x = (m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3)) / w;
  float y = (m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3)) / w;
  float z = (m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3)) / w;
  return Vec3{viewport.x + (x + 1) * 0.5f * viewport.width, viewport.y + (y + 1) * 0.5f * viewport.height, z};
}

class ScreenBox {
 public:
  ScreenBox(const Mat4& mvp, IntRect viewport) : mvp_(mvp), viewport_(viewport) {}

  // Takes a point in the draw's model units; false (and every later call too) once a point
  // lies behind the eye.
  bool Add(Vec3 p) {
    if (behind_) return false;
    std::optional<Vec3> on = ToViewportPixels(p, mvp_, viewport_);
    if (!on) {
      behind_ = true;
      return false;
    }
    float px = on->x, py = on->y;
    if (empty_) x0_ = x1_ = px, y0_ = y1_ = py, empty_ = false;
    x0_ = std::min(x0_, px), x1_ = std::max(x1_, px), y0_ = std::min(y0_, py), y1_ = std::max(y1_, py);
    return true;
  }

  // The pixels the points can touch, inside `clip` (pixels); an empty box at the clip's
  // corner before any point.
  IntRect Box(IntRect clip) const {
    if (behind_ || !std::isfinite(x0_) || !std::isfinite(x1_) || !std::isfinite(y0_) || !std::isfinite(y1_))
      return clip;
    if (empty_) return {clip.x, clip.y, 0, 0};
    // Far outside the window, the integers below would overflow; the clip is what counts.
    auto bound = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    int left = static_cast<int>(std::floor(bound(x0_))) - 1,
        bottom = static_cast<int>(std::floor(bound(y0_))) - 1;
    int right = static_cast<int>(std::ceil(bound(x1_))) + 1,
        top = static_cast<int>(std::ceil(bound(y1_))) + 1;
    return IntRect::Intersect(clip, {left, bottom, right - left, top - bottom});
  }

 private:
  Mat4 mvp_;
  IntRect viewport_;
  float x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;  // pixels
  bool empty_ = true, behind_ = false;
};

}  // namespace engine::gpu
