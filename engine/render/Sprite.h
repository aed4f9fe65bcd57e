#pragma once
// A picture cut from a texture: its rectangle in texture pixels, its pivot (0..1 of the
// rectangle), how many pixels make one world unit, and 9-slice borders. Sprites share
// their texture; the texture lives in GPU memory, with a CPU copy only where painting
// (or building a collider from the outline) needs one.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/gpu/Image.h"
#include "engine/render/gpu/Texture.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<gpu::Texture> texture;
  Rect rect{};                // pixels, origin bottom left of the texture
  Vec2 pivot{0.5f, 0.5f};     // fraction of rect
  float pixelsPerUnit = 125;  // the games' density: 125 px per world unit
  Vec4 border{};              // 9-slice insets in pixels: left, bottom, right, top
  // The whole texture's pixels in CPU memory, kept only for assets asked to stay readable.
  std::shared_ptr<const gpu::Image> pixels;

  // A sprite over `rect` of `texture` (the whole texture when rect is empty).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<gpu::Texture> texture, Rect rect = {},
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 125,
                                        Vec4 border = {});

  // Size in world units.
  Vec2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // The rect in texture coordinates (0..1).
  Rect UV() const;
  // The picture in the sprite's own units, around its pivot (z = 0).
  Rect LocalRect() const;
  Bounds LocalBounds() const;
  // Alpha of the texel under (u, v) of the sprite's rect (0..1); 1 without CPU pixels.
  float AlphaAt(Vec2 rectFraction) const;
};

}  // namespace engine
