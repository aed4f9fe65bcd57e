#pragma once
// What identifies a glyph in the atlas: the face that drew it, the size, and the text it
// stands for (one codepoint for letters, a whole sequence for an emoji such as a flag).
#include <cstdint>
#include <functional>
#include <string>

namespace engine::text {

struct GlyphKey {
  std::uint32_t faceId = 0;  // Font::Id() or EmojiRenderer::Id()
  int pixelSize = 0;
  std::u32string text;
  bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& key) const;
};

// A fresh id for a face; never reused, so a glyph from a closed font can never be mistaken
// for one of a font opened later.
std::uint32_t NewFaceId();

}  // namespace engine::text
