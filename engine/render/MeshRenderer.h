#pragma once
// Draws the mesh of its object's MeshFilter with a material (a shader by name and its
// properties by name), with depth testing so 3D toys hide their own back parts.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/gpu/Material.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  // null: plain white, unlit.
  const std::shared_ptr<gpu::Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<gpu::Material> m) { _material = std::move(m); }

  // The mesh of the object's MeshFilter, or null.
  const Mesh* mesh() const;
  Bounds bounds() const;
  bool GetWorldBounds(Bounds& out) const override;
  void Draw(RenderContext& ctx) override;
  std::string TypeName() const override { return "MeshRenderer"; }

 private:
  std::shared_ptr<gpu::Material> _material;
};

}  // namespace engine
