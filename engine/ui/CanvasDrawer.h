#pragma once
// Draws one canvas: its tree in hierarchy order (later siblings on top), each graphic's
// quads tinted by its colour, its transition tint and the canvas groups above it, clipped
// by rect masks (scissor) and image masks (stencil). Nested canvases that override
// sorting are left out; they draw themselves.
namespace engine {

class Canvas;
struct RenderContext;

namespace ui {

void DrawCanvas(Canvas& canvas, RenderContext& ctx);

}  // namespace ui
}  // namespace engine
