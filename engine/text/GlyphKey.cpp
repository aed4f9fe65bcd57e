/*
 * Hashes glyph keys by mixing face and size into the text's hash, and numbers faces from an atomic
 * counter that starts at 1.
 */
#include "engine/text/GlyphKey.h"

#include <atomic>

namespace engine::text {

std::size_t GlyphKeyHash::operator()(const GlyphKey& key) const {
  std::size_t h = std::hash<std::u32string>{}(key.text);
  h ^= (static_cast<std::size_t>(key.faceId) << 20) + static_cast<std::size_t>(key.pixelSize) + 0x9e3779b9 +
       (h << 6) + (h >> 2);
  return h;
}

std::uint32_t NewFaceId() {
  static std::atomic<std::uint32_t> next{1};
  return next++;
}

}  // namespace engine::text
