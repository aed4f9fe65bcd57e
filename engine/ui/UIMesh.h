#pragma once
// What a graphic draws: quads in its rectangle's local space (canvas units), each with a
// texture coordinate per corner, a colour and the texture it samples. Made afresh for
// every draw; plain CPU data.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

namespace gpu {
class Device;
class Texture;
}  // namespace gpu

struct UIQuad {
  std::array<Vec3, 4> corners;  // bottom-left, bottom-right, top-right, top-left
  std::array<Vec2, 4> uvs;      // 0..1, v = 0 at the bottom, one per corner
  Color color = Color::White();
  int texture = -1;  // index into UIMesh::textures; -1: the graphic's main texture
};

struct UIMesh {
  std::vector<UIQuad> quads;
  std::vector<std::shared_ptr<gpu::Texture>> textures;

  // An axis-aligned quad over `local` sampling `uv`.
  void AddRect(Rect local, Rect uv, Color color, int texture = -1);
  void Clear() {
    quads.clear();
    textures.clear();
  }
};

// What a graphic may need while it builds its mesh.
struct MeshContext {
  gpu::Device* device = nullptr;  // null when the mesh is only measured
  float scaleFactor = 1;          // screen pixels per canvas unit
};

// True when the quad's texture coordinates are an axis-aligned rectangle laid over its
// corners in order, so a sprite batch can draw it; `uv` gets that rectangle.
bool IsRectMapped(const UIQuad& quad, Rect& uv);

}  // namespace engine
