/*
 * Takes the ribbon from AppendStrip to one of two places: DrawStrip builds it for the pass's
 * camera and draws it at once, BakeStrip builds it for given axes and stores it in a mesh.
 * StripBounds needs no view, because it works from the points and widths alone.
 */
#include "engine/render/StripDrawing.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/SpriteBatch.h"

namespace engine {

const gpu::Material& DefaultStripMaterial() {
  static const gpu::Material m(gpu::shaders::kSpritesDefault);
  return m;
}

void DrawStrip(RenderContext& ctx, const std::vector<StripPoint>& points, bool loop,
               const std::shared_ptr<gpu::Material>& material) {
  std::vector<gpu::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  AppendStrip(points, ViewAxes::Of(ctx), loop, vertices, indices);
  // Fewer than two points give no indices; leaving here also spares the sprite batch a needless
  // flush.
  if (indices.empty()) return;
  // The ribbon goes straight to the device, so sprites still waiting in the batch must be drawn
  // first to keep the order of submission.
  ctx.batch.Flush();
  ctx.device.DrawVertices(vertices, indices, material ? *material : DefaultStripMaterial());
}

void BakeStrip(Mesh& out, const std::vector<StripPoint>& points, bool loop, const ViewAxes& view) {
  std::vector<gpu::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  AppendStrip(points, view, loop, vertices, indices);
  // The mesh is cleared even if the strip came out empty, so no earlier ribbon stays behind in it.
  out.Clear();
  for (const gpu::Vertex& v : vertices) {
    out.vertices.push_back(v.position);
    out.uv.push_back(v.uv);
    out.colors.push_back(v.color);
  }
  out.triangles = std::move(indices);
  out.RecalculateBounds();
}

ViewAxes ViewAxesOfCamera(const Camera* camera) {
  ViewAxes v;
  if (!camera) return v;
  v.position = camera->transform().position();
  v.right = camera->transform().right();
  v.up = camera->transform().up();
  v.forward = camera->transform().forward();
  v.orthographic = camera->orthographic;
  return v;
}

Bounds StripBounds(const std::vector<StripPoint>& points) {
  Bounds b;
  float widest = 0;
  for (const StripPoint& p : points) {
    b.Encapsulate(p.position);
    widest = std::max(widest, p.width);
  }
  // The ribbon reaches half a width to either side of its points, in a direction that changes with
  // the view, so the box grows by the widest width along all axes.
  b.Expand(widest);
  return b;
}

}  // namespace engine
