#pragma once
// One draw as the null device saw it, kept so logic tests can ask what would have been on
// screen: which shader and material, with what state, where, and the exact geometry.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gpu/IntRect.h"
#include "engine/render/gpu/Material.h"
#include "engine/render/gpu/Mesh.h"
#include "engine/render/gpu/RenderState.h"

namespace engine::gpu {

struct DrawRecord {
  std::string shader;
  Material material;  // a copy, as it was when drawn
  RenderState state;  // resolved: shader default + material overrides + "_BlendOp"
  Mat4 model;
  Mat4 viewProjection;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Topology topology = Topology::Triangles;
  std::uint64_t targetId = 0;  // RenderTarget::Id(), 0 for the window
  IntRect viewport;
  std::optional<IntRect> scissor;

  // The texture bound as _MainTex, or 0 when none was.
  std::uint64_t MainTextureId() const;
};

}  // namespace engine::gpu
