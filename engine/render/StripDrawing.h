#pragma once
// Shared by the line and trail renderers: a ribbon built for a view, drawn in one call,
// or baked into a mesh.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Strip.h"
#include "engine/render/gpu/Material.h"

namespace engine {

// The material strips draw with when they bring none: vertex colours, no texture.
const gpu::Material& DefaultStripMaterial();
void DrawStrip(RenderContext& ctx, const std::vector<StripPoint>& points, bool loop,
               const std::shared_ptr<gpu::Material>& material);
void BakeStrip(Mesh& out, const std::vector<StripPoint>& points, bool loop, const ViewAxes& view);
// The axes of a camera, or looking down +z without one.
ViewAxes ViewAxesOfCamera(const Camera* camera);
Bounds StripBounds(const std::vector<StripPoint>& points);

}  // namespace engine
