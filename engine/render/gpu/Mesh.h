#pragma once
// Geometry handed to a draw. Nothing here is kept: the device copies it into its own
// streaming buffer during the call, so spans over temporary arrays are fine.
#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace engine::gpu {

enum class Topology { Triangles, Lines };

// One vertex as the shaders see it: a_Position (location 0), a_UV (1), a_Color (2).
struct Vertex {
  Vec3 position;  // object units, turned into clip space by _MatrixVP * _MatrixM
  Vec2 uv;        // 0..1, v = 0 at the bottom of the texture
  Color color = Color::White();
};

// A mesh in separate arrays, the way meshes are usually built. `uvs` and `colors` may be
// empty (zero UVs, white); otherwise they have one entry per position. Empty `indices`
// means the positions are drawn in order.
struct MeshView {
  std::span<const Vec3> positions;
  std::span<const Vec2> uvs;
  std::span<const Color> colors;
  std::span<const std::uint32_t> indices;
  Topology topology = Topology::Triangles;
};

}  // namespace engine::gpu
