/*
 * Looks up the mesh through the object's MeshFilter at each call, so a swapped mesh takes effect
 * at once. Bounds and drawing both go through that lookup and cope with a missing filter or mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/SpriteBatch.h"

namespace engine {

namespace {
const gpu::Material& DefaultMeshMaterial() {
  // Built on the first draw that needs it, then shared by the renderers without a material of
  // their own.
  static const gpu::Material m = [] {
    gpu::Material material(gpu::shaders::kUnlitTexture);
    material.SetDepth(true, true);
    return material;
  }();
  return m;
}
}  // namespace

const Mesh* MeshRenderer::mesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = mesh();
  return m ? m->bounds.Transformed(transform().localToWorldMatrix()) : Bounds{};
}

bool MeshRenderer::GetWorldBounds(Bounds& out) const {
  const Mesh* m = mesh();
  if (!m || m->bounds.Empty()) return false;  // bounds never calculated: never culled
  out = bounds();
  return true;
}

void MeshRenderer::Draw(RenderContext& ctx) {
  const Mesh* m = mesh();
  if (!m || m->vertices.empty()) return;
  // Sprites already queued go out first, so the mesh keeps its place in the draw order.
  ctx.batch.Flush();
  ctx.device.DrawMesh(m->View(), _material ? *_material : DefaultMeshMaterial(),
                      transform().localToWorldMatrix());
}

}  // namespace engine
