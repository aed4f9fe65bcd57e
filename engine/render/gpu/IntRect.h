#pragma once
// A rectangle of whole pixels: viewports, scissors, texture regions. The origin is the
// bottom-left pixel, like every pixel coordinate in this layer.

namespace engine::gpu {

struct IntRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const IntRect&) const = default;
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  // Pixels it holds (0 when empty).
  constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
  constexpr bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
  // Overlap of two rectangles; empty (width or height 0) when they do not meet.
  static constexpr IntRect Intersect(IntRect a, IntRect b) {
    int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    int x1 = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
    int y1 = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  static constexpr IntRect Union(IntRect a, IntRect b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
    int x1 = a.x + a.width > b.x + b.width ? a.x + a.width : b.x + b.width;
    int y1 = a.y + a.height > b.y + b.height ? a.y + a.height : b.y + b.height;
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // `r`, in a grid of fromWidth x fromHeight cells, as the cells of a grid of toWidth x
  // toHeight over the same area that it shows in: every cell any part of it falls in included.
  static constexpr IntRect Covering(IntRect r, int fromWidth, int fromHeight, int toWidth, int toHeight) {
    auto scaled = [](int v, int from, int to, bool up) {
      long long n = static_cast<long long>(v) * to;
      return static_cast<int>(up ? (n + from - 1) / from : n / from);
    };
    int x0 = scaled(r.x, fromWidth, toWidth, false), y0 = scaled(r.y, fromHeight, toHeight, false);
    int x1 = scaled(r.x + r.width, fromWidth, toWidth, true);
    int y1 = scaled(r.y + r.height, fromHeight, toHeight, true);
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace engine::gpu
