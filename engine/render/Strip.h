#pragma once
// Ribbons that face the camera: lines, trails and particle trails are all strips of
// quads through a list of points, each point with its own width and colour.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ViewAxes.h"
#include "engine/render/gpu/Mesh.h"

namespace engine {

struct StripPoint {
  Vec3 position;  // world units
  float width;    // world units across
  Color color;
};

// Appends the ribbon as a triangle list (two vertices per point; u runs 0..1 along the
// length, v 0..1 across). Fewer than two points add nothing. `loop` closes it back to the
// first point.
void AppendStrip(std::span<const StripPoint> points, const ViewAxes& view, bool loop,
                 std::vector<gpu::Vertex>& vertices, std::vector<std::uint32_t>& indices);

}  // namespace engine
