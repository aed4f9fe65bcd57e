#pragma once
// Colour emoji from a colour font (Noto Color Emoji: PNG bitmaps in one 109 ppem strike).
// HarfBuzz turns a sequence into the font's glyph (flags, skin tones and joined sequences are
// ligatures there), FreeType loads the colour bitmap, and the picture is scaled to the size
// asked for. Used for emoji inside text and by the content pipeline for pictures.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/RgbaImage.h"

namespace engine::text {

class EmojiRenderer {
 public:
  // A path that cannot be opened is logged once; the renderer then has nothing and draws
  // transparent squares.
  explicit EmojiRenderer(const std::string& fontPath);
  ~EmojiRenderer();
  EmojiRenderer(const EmojiRenderer&) = delete;
  EmojiRenderer& operator=(const EmojiRenderer&) = delete;

  // The system's colour emoji font, opened on first use (main thread).
  static EmojiRenderer& Shared();

  bool IsLoaded() const;
  const std::string& Path() const;
  std::uint32_t Id() const { return id_; }

  // True when every glyph of the sequence exists in the font.
  bool Has(std::u32string_view sequence);
  // The sequence centred in a pixelSize x pixelSize square with its aspect kept; straight
  // alpha, bottom row first. A sequence the font lacks is logged and comes back transparent.
  RgbaImage Render(std::u32string_view sequence, int pixelSize);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
  std::uint32_t id_ = 0;
};

// Shorthand for the shared renderer: RenderEmoji("🐶", 256).
RgbaImage RenderEmoji(std::string_view utf8, int pixelSize);

}  // namespace engine::text
