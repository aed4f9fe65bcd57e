#pragma once
// Lays text out into quads over a glyph atlas: UTF-8 in (broken bytes shown as U+FFFD),
// line breaks, word wrap, kerning, alignment in a rectangle, truncation and best fit.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/text/EmojiRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"

namespace engine::text {

// Glyphs missing from the atlas are drawn into it, so its pages may change (see Version()).
TextLayout LayoutText(std::string_view utf8, Font& font, GlyphAtlas& atlas, const TextSettings& settings,
                      EmojiRenderer& emoji = EmojiRenderer::Shared());

// Size of the text at a pixel size with no wrapping: widest line by the height of all lines.
// Draws nothing into any atlas.
Vec2 MeasureText(std::string_view utf8, Font& font, int pixelSize,
                 EmojiRenderer& emoji = EmojiRenderer::Shared());

}  // namespace engine::text
