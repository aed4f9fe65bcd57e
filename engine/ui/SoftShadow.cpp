/*
 * Builds the shadow by putting recoloured, shifted and resized copies of a mesh's quads ahead of
 * the originals. ModifyMesh picks the number of layers from size, splits the alpha among them and
 * spreads their growth evenly across the soft edge.
 */
#include "engine/ui/SoftShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
constexpr int kMaxLayers = 6;
}

SoftShadow* SoftShadow::AddTo(GameObject& go) {
  if (!go.GetComponent<Graphic>()) {
    Log::Warning("No shadow added to " + go.name() + ": it has no graphic to shade");
    return nullptr;
  }
  if (go.GetComponent<SoftShadow>()) {
    Log::Warning("No shadow added to " + go.name() + ": it already has one");
    return nullptr;
  }
  return go.AddComponent<SoftShadow>();
}

Vec2 SoftShadow::offset() const {
  // An angle of -90 and a distance of 4 give (0, -4).
  float a = offsetAngle * kDeg2Rad;
  return Vec2{std::cos(a), std::sin(a)} * offsetDistance;
}

void SoftShadow::ModifyMesh(UIMesh& mesh, const Graphic&) const {
  if (mesh.quads.empty() || color.a <= 0) return;
  // Size 4 gives 2 layers, 9 gives 5, and 20 is capped at 6. With alpha 0.35 and 2 layers, each
  // gets 1 - sqrt(0.65), about 0.19. The 0.999 limit below keeps an opaque colour from making
  // every layer opaque, which would lose the fade.
  int layers = size > 0 ? std::clamp(static_cast<int>(std::ceil(size / 2)), 2, kMaxLayers) : 1;
  // Alpha-blended layers add up to 1 - (1 - a)^n; this per-layer alpha makes the middle
  // reach the shadow's own alpha.
  float layerAlpha = 1 - std::pow(1 - std::min(color.a, 0.999f), 1.0f / static_cast<float>(layers));
  Vec2 shift = offset();
  std::vector<UIQuad> shadow;
  shadow.reserve(mesh.quads.size() * static_cast<std::size_t>(layers) + mesh.quads.size());
  // Size 4 with 2 layers grows by -2 and then +2.
  for (int layer = 0; layer < layers; ++layer) {
    // From half the soft edge inside the shape to half of it outside.
    float grow = layers == 1 ? 0 : size * (static_cast<float>(layer) / static_cast<float>(layers - 1) - 0.5f);
    for (const UIQuad& q : mesh.quads) {
      UIQuad s = q;
      Vec3 centre = (q.corners[0] + q.corners[1] + q.corners[2] + q.corners[3]) * 0.25f;
      float halfW = std::fabs(q.corners[1].x - q.corners[0].x) * 0.5f;
      float halfH = std::fabs(q.corners[3].y - q.corners[0].y) * 0.5f;
      float g = std::max(grow, -std::min(halfW, halfH));  // never turned inside out
      for (Vec3& c : s.corners) {
        // Corners move away from their own quad's centre, whatever side they lie on.
        c.x += shift.x + (c.x < centre.x ? -g : c.x > centre.x ? g : 0);
        c.y += shift.y + (c.y < centre.y ? -g : c.y > centre.y ? g : 0);
      }
      s.color = {color.r, color.g, color.b, layerAlpha * q.color.a};
      shadow.push_back(s);
    }
  }
  // The originals go last so that they draw over the shadow.
  shadow.insert(shadow.end(), mesh.quads.begin(), mesh.quads.end());
  mesh.quads = std::move(shadow);
}

}  // namespace engine
