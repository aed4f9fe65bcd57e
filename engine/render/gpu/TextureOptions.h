#pragma once
// Sampling settings of a texture.

namespace engine::gpu {

enum class TextureFilter {
  Point,     // nearest texel: pixel art, masks, exact read-backs
  Bilinear,  // smooth scaling
};

enum class TextureWrap {
  Clamp,   // coordinates outside 0..1 repeat the edge texel
  Repeat,  // tiles
};

struct TextureOptions {
  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Clamp;
  constexpr bool operator==(const TextureOptions&) const = default;
};

}  // namespace engine::gpu
