#include "content/ui/WallpaperPiece.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Material.h"
#include "engine/render/gpu/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace content::ui {

using namespace engine;

namespace {

bool Near(float a, float b) { return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::max(std::abs(a), std::abs(b))); }

// The box of four points in `into`'s space, when they make an upright rectangle there.
std::optional<Rect> UprightBox(const Transform& into, const std::array<Vec3, 4>& world) {
  std::array<Vec3, 4> p;
  for (int i = 0; i < 4; ++i) p[i] = into.InverseTransformPoint(world[i]);
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec3& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  for (const Vec3& q : p)
    if (!(Near(q.x, x0) || Near(q.x, x1)) || !(Near(q.y, y0) || Near(q.y, y1))) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> BoxOf(const Transform& into, const RectTransform& r) { return UprightBox(into, r.GetWorldCorners()); }

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a tile's picture is opaque through and through, in `into`'s space: the texture's
// opaque core over the tile's rectangle. Only for a plain picture drawn as it is (upright,
// full alpha, the shared material), where that core hides whatever lies beneath it.
std::optional<Rect> OpaqueMiddle(const Transform& into, const GameObject& tile) {
  if (!tile.activeInHierarchy()) return std::nullopt;
  const Image* image = tile.GetComponent<Image>();
  if (!image || !image->enabled() || image->type() != Image::Type::Simple || image->preserveAspect() ||
      image->material() || !image->sprite() || !image->sprite()->texture)
    return std::nullopt;
  if (image->color().a < 1 || image->tintColor().a < 1 || CanvasGroup::AlphaAt(tile) < 1) return std::nullopt;
  const Sprite& sprite = *image->sprite();
  Rect core = Intersect(sprite.texture->OpaqueCoreUv(), sprite.UV());
  if (core.width <= 0 || core.height <= 0) return std::nullopt;
  const RectTransform* rt = image->rectTransform();
  if (!rt) return std::nullopt;
  // The core's corners on the tile (the sprite's texture rectangle spans the tile's
  // rectangle); a turned tile has no upright box and so leaves nothing out.
  Rect uv = sprite.UV(), r = rt->rect();
  auto at = [&](float u, float v) {
    return rt->TransformPoint({r.x + (u - uv.x) / uv.width * r.width, r.y + (v - uv.y) / uv.height * r.height, 0});
  };
  return UprightBox(into, {at(core.x, core.y), at(core.x, core.yMax()), at(core.xMax(), core.yMax()),
                           at(core.xMax(), core.y)});
}

}  // namespace

std::vector<Rect> RectsAround(Rect area, const std::vector<Rect>& holes) {
  std::vector<Rect> cut;
  for (const Rect& h : holes)
    if (Rect c = Intersect(h, area); c.width > 0 && c.height > 0) cut.push_back(c);
  std::vector<float> edges{area.y, area.yMax()};
  for (const Rect& h : cut) edges.insert(edges.end(), {h.y, h.yMax()});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<Rect> out;
  std::size_t lastBand = 0;  // the rectangles of the band below start here in `out`
  for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
    float y0 = edges[b], y1 = edges[b + 1];
    std::vector<std::pair<float, float>> blocked;
    for (const Rect& h : cut)
      if (h.y <= y0 && h.yMax() >= y1) blocked.emplace_back(h.x, h.xMax());
    std::sort(blocked.begin(), blocked.end());
    std::vector<std::pair<float, float>> spans;
    float x = area.x;
    for (const auto& [from, to] : blocked) {
      if (from > x) spans.emplace_back(x, from);
      x = std::max(x, to);
    }
    if (area.xMax() > x) spans.emplace_back(x, area.xMax());
    // A band with the same spans as the one below continues its rectangles upwards.
    std::size_t bandStart = out.size();
    bool same = bandStart - lastBand == spans.size();
    for (std::size_t i = 0; same && i < spans.size(); ++i)
      same = out[lastBand + i].x == spans[i].first && out[lastBand + i].xMax() == spans[i].second &&
             out[lastBand + i].yMax() == y0;
    if (same && !spans.empty()) {
      for (std::size_t i = 0; i < spans.size(); ++i) out[lastBand + i].height = y1 - out[lastBand + i].y;
      continue;
    }
    lastBand = bandStart;
    for (const auto& [from, to] : spans) out.push_back({from, y0, to - from, y1 - y0});
  }
  return out;
}

std::vector<Rect> WallpaperPiece::Holes(float pixel) const {
  std::vector<Rect> holes;
  if (hole)
    if (auto box = BoxOf(transform(), *hole)) holes.push_back(*box);
  if (tiles)
    for (Transform* child : tiles->children())
      if (auto middle = OpaqueMiddle(transform(), child->gameObject()))
        // A pixel in from every side, so the wallpaper still lies under each edge pixel the
        // rasteriser might give to the tile's soft ring rather than to its middle.
        if (middle->width > 2 * pixel && middle->height > 2 * pixel)
          holes.push_back({middle->x + pixel, middle->y + pixel, middle->width - 2 * pixel, middle->height - 2 * pixel});
  return holes;
}

void WallpaperPiece::LateUpdate() {
  bool plain = color() == Color::White() && tintColor() == Color::White() && CanvasGroup::AlphaAt(gameObject()) >= 1;
  if (plain == static_cast<bool>(material())) return;
  static const auto kPlainTexture = std::make_shared<gpu::Material>(gpu::shaders::kUnlitTexture);
  SetMaterial(plain ? kPlainTexture : nullptr);
}

void WallpaperPiece::PopulateMesh(UIMesh& mesh, const MeshContext& context) const {
  RectTransform* own = rectTransform();
  if (!own) return;
  Rect area = own->rect();
  std::optional<Rect> wall = wallpaper ? BoxOf(transform(), *wallpaper) : std::optional<Rect>(area);
  if (!wall || wall->width <= 0 || wall->height <= 0) return;
  area = Intersect(area, *wall);
  float pixel = 1 / (context.scaleFactor > 0 ? context.scaleFactor : 1.0f);
  for (const Rect& r : RectsAround(area, Holes(pixel)))
    mesh.AddRect(r,
                 {(r.x - wall->x) / wall->width, (r.y - wall->y) / wall->height, r.width / wall->width,
                  r.height / wall->height},
                 color());
}

}  // namespace content::ui
