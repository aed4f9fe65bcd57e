#include "engine/render/gpu/OpaqueCore.h"

#include <algorithm>
#include <cmath>

namespace engine::gpu {

namespace {

// Pictures smaller than this are drawn whole: the cut would cost more than it saves.
constexpr int kMinCoreTexels = 16;

struct Run {
  int left = 0, right = 0;  // texels [left, right) of a row, all opaque; empty when equal
};

// The run of opaque texels through column `x` of row `y`.
Run RunThrough(int width, std::span<const std::uint8_t> rgba, int y, int x) {
  auto opaque = [&](int at) { return rgba[(static_cast<std::size_t>(y) * width + at) * 4 + 3] == 255; };
  if (!opaque(x)) return {x, x};
  int left = x, right = x + 1;
  while (left > 0 && opaque(left - 1)) --left;
  while (right < width && opaque(right)) ++right;
  return {left, right};
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

bool Near(Vec3 a, Vec3 b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

float ScreenArea(const Vertex* q, const Mat4& mvp, IntRect viewport) {
  Vec2 p[3];
  for (int i = 0; i < 3; ++i) {
    Vec3 ndc = mvp.MultiplyPoint(q[i].position);
    p[i] = {(ndc.x + 1) * 0.5f * viewport.width, (ndc.y + 1) * 0.5f * viewport.height};
  }
  // A parallelogram: twice the triangle of three corners.
  return std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y));
}

// The cut of one quad: where the core starts and ends along each side, as fractions of it.
struct Cut {
  float s[4], t[4];
};

// Whether quad `q` is one the batch wrote (a parallelogram, the texture's rectangle on it,
// one colour at full alpha) with enough of the core on screen; then where to cut it.
bool CutOf(const Vertex* q, Rect core, const Mat4& mvp, IntRect viewport, float minPixels, Cut& cut) {
  const Color& c = q[0].color;
  if (c.a < 1) return false;
  for (int i = 1; i < 4; ++i)
    if (!(q[i].color == c)) return false;
  float u0 = q[0].uv.x, u1 = q[1].uv.x, v0 = q[0].uv.y, v1 = q[3].uv.y;
  if (q[1].uv.y != v0 || q[2].uv.x != u1 || q[2].uv.y != v1 || q[3].uv.x != u0 || u0 == u1 || v0 == v1)
    return false;
  float size = std::max({std::abs(q[1].position.x - q[0].position.x), std::abs(q[3].position.y - q[0].position.y),
                         std::abs(q[1].position.y - q[0].position.y), std::abs(q[3].position.x - q[0].position.x)});
  if (!Near(q[2].position, q[1].position + q[3].position - q[0].position, size * 1e-4f)) return false;
  // The core along each side, as fractions from corner 0 (either way round if the picture is flipped).
  auto along = [](float a, float b, float lo, float hi, float* f) {
    float x0 = (lo - a) / (b - a), x1 = (hi - a) / (b - a);
    if (x0 > x1) std::swap(x0, x1);
    x0 = std::clamp(x0, 0.0f, 1.0f), x1 = std::clamp(x1, 0.0f, 1.0f);
    f[0] = 0, f[1] = x0, f[2] = x1, f[3] = 1;
    return x1 > x0;
  };
  if (!along(u0, u1, core.x, core.xMax(), cut.s) || !along(v0, v1, core.y, core.yMax(), cut.t)) return false;
  float share = (cut.s[2] - cut.s[1]) * (cut.t[2] - cut.t[1]);
  return ScreenArea(q, mvp, viewport) * share >= minPixels;
}

// The nine cells of a cut quad: the eight around the middle into `blended`, the middle alone.
void AddCells(const Vertex* q, const Cut& cut, std::vector<Vertex>& blended, std::vector<Vertex>& middle) {
  Vertex grid[4][4];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      float s = cut.s[i], t = cut.t[j];
      Vertex& v = grid[j][i];
      // Exact at the corners, so the outer edges stay where the whole quad had them.
      v.position = Lerp(Lerp(q[0].position, q[1].position, s), Lerp(q[3].position, q[2].position, s), t);
      v.uv = {q[0].uv.x + (q[1].uv.x - q[0].uv.x) * s, q[0].uv.y + (q[3].uv.y - q[0].uv.y) * t};
      v.color = q[0].color;
    }
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (cut.s[i + 1] <= cut.s[i] || cut.t[j + 1] <= cut.t[j]) continue;
      std::vector<Vertex>& out = i == 1 && j == 1 ? middle : blended;
      out.insert(out.end(), {grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]});
    }
}

}  // namespace

IntRect FindOpaqueCore(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width < kMinCoreTexels || height < kMinCoreTexels ||
      rgba.size() != static_cast<std::size_t>(width) * height * 4)
    return {};
  int cx = width / 2, cy = height / 2;
  std::vector<Run> runs(height);
  for (int y = 0; y < height; ++y) runs[y] = RunThrough(width, rgba, y, cx);
  if (runs[cy].right <= runs[cy].left) return {};
  // Grows rows around the middle one, towards whichever side keeps the rectangle widest,
  // and keeps the largest rectangle seen.
  int bottom = cy, top = cy + 1, left = runs[cy].left, right = runs[cy].right;
  IntRect best{left, bottom, right - left, 1};
  while (true) {
    auto widthWith = [&](int y) {
      if (y < 0 || y >= height) return -1;
      return std::min(right, runs[y].right) - std::max(left, runs[y].left);
    };
    int down = widthWith(bottom - 1), up = widthWith(top);
    if (down <= 0 && up <= 0) break;
    int y = down >= up ? bottom - 1 : top;
    left = std::max(left, runs[y].left), right = std::min(right, runs[y].right);
    if (y < bottom) bottom = y;
    else top = y + 1;
    if ((right - left) * (top - bottom) > best.width * best.height) best = {left, bottom, right - left, top - bottom};
  }
  // A bilinear sample inside may reach half a texel beyond: one texel off every side.
  best = {best.x + 1, best.y + 1, best.width - 2, best.height - 2};
  if (best.width < kMinCoreTexels || best.height < kMinCoreTexels) return {};
  return best;
}

std::vector<SplitPart> SplitAroundOpaqueCore(std::span<const Vertex> quads, std::span<const std::uint32_t> indices,
                                             Rect coreUv, const Mat4& mvp, IntRect viewport, float minPixels) {
  std::size_t count = quads.size() / 4;
  if (count == 0 || quads.size() != count * 4 || indices.size() != count * 6) return {};
  for (std::size_t k = 0; k < count; ++k) {
    static constexpr std::uint32_t kPattern[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
      if (indices[k * 6 + i] != k * 4 + kPattern[i]) return {};
  }
  std::vector<SplitPart> parts;
  SplitPart run;
  bool cutAny = false;
  for (std::size_t k = 0; k < count; ++k) {
    const Vertex* q = &quads[k * 4];
    Cut cut;
    if (!CutOf(q, coreUv, mvp, viewport, minPixels, cut)) {
      run.vertices.insert(run.vertices.end(), q, q + 4);
      continue;
    }
    cutAny = true;
    SplitPart middle{{}, true};
    // The ring joins what came before (it does not overlap its own middle); the middle
    // follows, so what is drawn after it still goes over it.
    AddCells(q, cut, run.vertices, middle.vertices);
    if (!run.vertices.empty()) parts.push_back(std::move(run));
    run = {};
    parts.push_back(std::move(middle));
  }
  if (!cutAny) return {};
  if (!run.vertices.empty()) parts.push_back(std::move(run));
  return parts;
}

}  // namespace engine::gpu
