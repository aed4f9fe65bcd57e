#pragma once
// Where the opaque pictures a frame draws later hide what it draws before them. A recorded
// frame is carried out in order, so a backdrop drawn first is shaded wherever it lands, also
// under the panels drawn over it later without blending; on a software rasteriser each such
// pixel costs as much as one that shows. A draw of one quad is therefore carried out only
// over the parts of its box that no later opaque rectangle covers (its scissor cut into those
// parts, FrameRecorder::Optimise): each pixel it shows in gets the same commands in the same
// order as before, so the picture is the same.
//
// A pixel counts as covered only when it lies wholly inside an upright rectangle that writes
// an opaque colour over all of itself: the rasteriser shades every pixel whose centre lies
// inside a triangle, and half a pixel is far more than its rounding of the corners.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gpu/IntRect.h"
#include "engine/render/gpu/Mesh.h"

namespace engine::gpu {

// The pixels wholly inside a quad (four corners, drawn as the two triangles `indices` names)
// as it lands in `viewport` through `mvp`, within `clip`. Nothing when it is not an upright
// rectangle on screen, when a corner lies behind the eye or outside the depth range, or when
// its triangles do not make the whole rectangle.
std::optional<IntRect> PixelsInsideQuad(std::span<const Vertex> quad, std::span<const std::uint32_t> indices,
                                        const Mat4& mvp, IntRect viewport, IntRect clip);

// `area` less every rectangle of `covers`, as rectangles that do not overlap; nothing when that
// takes more than `maxParts` of them. An area no cover reaches comes back whole, as one part.
std::optional<std::vector<IntRect>> Uncovered(IntRect area, std::span<const IntRect> covers,
                                              std::size_t maxParts);

// `box` less the covers worth leaving out, taken the largest first. Each part costs every draw
// whose box (`draws`, in the same pixels) reaches it a draw of its own, so a cover is left out
// when it spares pixels and, if the parts then take more draws, `minPixels` for each draw
// more, as long as the parts stay within `maxParts`.
std::vector<IntRect> PartsWorthDrawing(IntRect box, std::vector<IntRect> covers, std::span<const IntRect> draws,
                                       long long minPixels, std::size_t maxParts);

}  // namespace engine::gpu
