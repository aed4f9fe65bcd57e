#pragma once
// Drawing at once, outside the cameras' passes: copies between render textures (with an
// optional material in between) and meshes drawn straight into the current target. Paint
// layers use these: bind a layer, set a view, draw the brush mesh with the paint material.
//
//   Graphics::SetRenderTarget(layer);
//   Graphics::LoadOrtho();                       // 0..1 over the target
//   Graphics::DrawMeshNow(brush, Mat4::TRS(...), paint);
//   Graphics::SetRenderTarget(nullptr);
// Everything acts on the current render system's device and does nothing without one.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/gpu/Material.h"

namespace engine {

class Mesh;
class RenderTexture;

class Graphics {
 public:
  // The target DrawMeshNow and ClearRenderTarget draw into; null is the window.
  static void SetRenderTarget(std::shared_ptr<RenderTexture> target);
  static const std::shared_ptr<RenderTexture>& activeTarget();
  // The view-projection of what follows.
  static void SetViewProjection(const Mat4& viewProjection);
  // 0..1 across the current target on both axes (origin bottom left).
  static void LoadOrtho();
  // Pixels of the current target (origin bottom left).
  static void LoadPixelMatrix();

  static void ClearRenderTarget(bool clearDepth, bool clearColor, Color color);
  static void DrawMeshNow(const Mesh& mesh, const Mat4& matrix, const gpu::Material& material);

  // Copies `source` into `destination` (null: the window). With a material, its shader
  // draws over the whole destination with `source` as "_MainTex".
  static void Blit(RenderTexture* source, RenderTexture* destination,
                   const gpu::Material* material = nullptr);
  static void Blit(const std::shared_ptr<gpu::Texture>& source, RenderTexture* destination,
                   const gpu::Material& material);
};

}  // namespace engine
