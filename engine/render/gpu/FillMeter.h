#pragma once
// How many pixels a draw covers, for the overdraw figure of the benchmarks (pixels shaded in
// a frame over the pixels of the screen). On a software rasteriser the frame's cost follows
// this number: every covered pixel is shaded and blended by the CPU.
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/gpu/IntRect.h"
#include "engine/render/gpu/Mesh.h"

namespace engine::gpu {

// Triangles' areas in pixels of a viewport, each clipped by its bounding box to `clip` (the
// viewport, or its part inside the scissor): close enough for sprites, exact for rectangles
// inside the clip; lines count nothing. `mvp` maps the vertices to clip space. Empty
// `indices` takes the vertices in order.
double CoveredPixels(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const Mat4& mvp, IntRect viewport, IntRect clip, Topology topology);

}  // namespace engine::gpu
