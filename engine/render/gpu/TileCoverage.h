#pragma once
// Which parts of a target some draws can have touched, kept as a grid of square tiles: the
// bloom of the additive draws marks the pixels of each of their triangles here, grows the
// marks by how far its blur carries light, and adds its glow to the picture only over the
// marked tiles (Bloom.h). A tile is marked whole when any of its pixels may be touched, so
// the marks never miss a pixel; they only spare the ones nothing can reach. Triangles too
// faint to glow (a spark faded to near nothing) can be left unmarked: their light still goes
// into the glow wherever their tiles are marked for something brighter.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gpu/IntRect.h"
#include "engine/render/gpu/Mesh.h"

namespace engine::gpu {

class TileCoverage {
 public:
  // Starts over, nothing marked, over a target of width x height pixels in tiles of `tile`.
  // `faint`: light (0..1, max of r, g, b times a) below which a triangle is not marked.
  void Reset(int width, int height, int tile, float faint = 0);

  // Marks the tiles a rectangle of pixels overlaps (clipped to the target).
  void Mark(IntRect pixels);
  // Marks the box of each triangle as it lands in `viewport` through `mvp`, within `clip`
  // (a triangle with a corner behind the eye marks all of the clip). With `lightScale`, the
  // most light a vertex colour of 1 can add through the draw's shader, a triangle whose
  // corners' light (their brightest channel times their highest alpha, scaled) stays below
  // the faint limit is left out; without it every triangle is marked.
  void MarkTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const Mat4& mvp, IntRect viewport, IntRect clip,
                     std::optional<float> lightScale = std::nullopt);
  // Marks every tile within `pixels` of a marked one, along x and along y (a square reach).
  void Grow(int pixels);

  // Leaves marked only the tiles `other` marks too; `other` must cover the same pixels in
  // the same tiles (otherwise nothing is changed).
  void KeepCommon(const TileCoverage& other);

  bool Any() const;
  // The marked tiles as rectangles of pixels that do not overlap: runs of marked tiles along
  // each row of tiles, and runs that rows below share merged into one taller rectangle.
  std::vector<IntRect> Rects() const;

  int Width() const { return width_; }  // pixels
  int Height() const { return height_; }
  int Tile() const { return tile_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Marked(int column, int row) const {
    return marks_[static_cast<std::size_t>(row * columns_ + column)] != 0;
  }

 private:
  int width_ = 0, height_ = 0, tile_ = 1, columns_ = 0, rows_ = 0;
  float faint_ = 0;                   // light below which a triangle is not marked, 0..1
  std::vector<unsigned char> marks_;  // by row of tiles, bottom row first
};

}  // namespace engine::gpu
