/*
 * Holds the painting game's fixed art tables and makes the addresses of the pictures that belong
 * to them. Each table is built on its first call and lives until the program ends, so callers may
 * keep the returned reference. Colours are written as 0xRRGGBB. Palette pictures are addressed by
 * position, tiles, tools and categories by name, so reordering the palette changes which picture
 * belongs to a colour.
 */
#include "content/games/painting/PaintingArtList.h"

namespace content::games::painting {

const std::vector<std::uint32_t>& PaletteColors() {
  // There are 24 entries, so valid indices run from 0 to 23.
  static const std::vector<std::uint32_t> kColors = {
      0xFF3B30, 0xFF6F61, 0xFF9500, 0xFFB38A, 0xFFD60A, 0xFFF176, 0xA8E05F, 0x34C759, 0x1E7B3A, 0x98F5E1,
      0x2EC4B6, 0x5AC8FA, 0x007AFF, 0x1D3C8F, 0x5856D6, 0xC7A4FF, 0xAF52DE, 0xFF2D92, 0xFF8FB1, 0xD2A679,
      0xA0522D, 0x8E8E93, 0x222222, 0xFFFFFF};
  return kColors;
}

// Index 3 gives kColorsFolder + "/3.png". The index isn't checked against the palette.
std::string ColorAddress(int index) { return std::string(kColorsFolder) + "/" + std::to_string(index) + ".png"; }

const std::vector<Tile>& PatternTiles() {
  // The name is also the picture's file name, so "Dots" leads to kPatternsFolder + "/Dots.png" in
  // PatternAddress.
  static const std::vector<Tile> kTiles = {{"Stripes", 0xFF8FB1, 0xFFFFFF}, {"Dots", 0x5AC8FA, 0xFFFFFF},
                                           {"Stars", 0x5856D6, 0xFFD60A},   {"Hearts", 0xFFD6E7, 0xFF2D92},
                                           {"Checks", 0xA8E05F, 0xFFF6B0},  {"Waves", 0x2EC4B6, 0xD8FFF8},
                                           {"Rainbow", 0xFF3B30, 0x007AFF}, {"Flowers", 0xFFF176, 0xFF6F61}};
  return kTiles;
}

const std::vector<Tile>& GlitterTiles() {
  static const std::vector<Tile> kTiles = {{"Gold", 0xE8B923, 0xFFF4C2},   {"Silver", 0xB8C0CC, 0xFFFFFF},
                                           {"Pink", 0xFF5CA8, 0xFFE0F0},   {"Blue", 0x3D7BFF, 0xD6E6FF},
                                           {"Green", 0x2DBE6C, 0xD9FFE8},  {"Purple", 0x9B59FF, 0xEEDDFF}};
  return kTiles;
}

std::string PatternAddress(const Tile& tile) { return std::string(kPatternsFolder) + "/" + tile.name + ".png"; }
std::string GlitterAddress(const Tile& tile) { return std::string(kGlittersFolder) + "/" + tile.name + ".png"; }

const std::vector<ToolIcon>& ToolIcons() {
  // Each symbol is a single char32_t, so one made of several code points can't be put here.
  static const std::vector<ToolIcon> kIcons = {
      {"Pencil", U'\u270F', 0xFFB020},   {"Brush", U'\U0001F58C', 0xFF6F61}, {"Fill", U'\U0001FAA3', 0x5AC8FA},
      {"Pattern", U'\U0001F308', 0xA8E05F}, {"Glitter", U'\u2728', 0xC7A4FF}, {"Eraser", U'\U0001F9FD', 0xFF8FB1},
      {"Undo", U'\u21A9', 0x7A6BFF},     {"Delete", U'\U0001F5D1', 0xFF5C5C}, {"Finish", U'\u2705', 0x34C759},
      {"Pictures", U'\U0001F5BC', 0xFF9F1C}};
  return kIcons;
}

// "Undo" gives "PaintTool_Undo.png". The name is joined to a string, so it must not be null.
std::string ToolAddress(const char* name) { return std::string("PaintTool_") + name + ".png"; }

const std::vector<char32_t>& CategoryEmojis() {
  static const std::vector<char32_t> kEmojis = {U'\U0001F426', U'\U0001F431', U'\U0001F43B',
                                                U'\U0001F384', U'\U0001F95A', U'\U0001F697',
                                                U'\U0001F9C1', U'\U0001F34E', U'\U0001F41F'};
  return kEmojis;
}

std::string CategoryAddress(const std::string& category) { return "PaintCategory_" + category + ".png"; }

const std::vector<std::uint32_t>& TapColors() {
  static const std::vector<std::uint32_t> kColors = {0xFF3B30, 0xFF9500, 0xFFD60A, 0x34C759,
                                                     0x2EC4B6, 0x007AFF, 0xAF52DE, 0xFF5CA8};
  return kColors;
}

}  // namespace content::games::painting
