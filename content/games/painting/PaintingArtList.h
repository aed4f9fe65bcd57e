#pragma once
// The painting family's pictures that come in sets: the palette colours, the pattern
// and glitter tiles and the tool buttons. The bake draws them and the templates look
// them up by the same addresses.
#include <cstdint>
#include <string>
#include <vector>

namespace content::games::painting {

inline constexpr const char* kColorsFolder = "PaintingGames/Colors";
inline constexpr const char* kPatternsFolder = "PaintingGames/PatternImages";
inline constexpr const char* kGlittersFolder = "PaintingGames/GlitterImages";

// The palette, in button order; colour i is baked as "PaintingGames/Colors/<i>.png".
const std::vector<std::uint32_t>& PaletteColors();
std::string ColorAddress(int index);

struct Tile {
  const char* name;  // "Stars": "PaintingGames/PatternImages/Stars.png"
  std::uint32_t base, accent;
};
const std::vector<Tile>& PatternTiles();
const std::vector<Tile>& GlitterTiles();
std::string PatternAddress(const Tile& tile);
std::string GlitterAddress(const Tile& tile);

struct ToolIcon {
  const char* name;  // "Pencil": "PaintTool_Pencil.png"
  char32_t emoji;
  std::uint32_t color;
};
// Pencil, Brush, Fill, Pattern, Glitter, Eraser, Undo, Delete, Finish, Pictures.
const std::vector<ToolIcon>& ToolIcons();
std::string ToolAddress(const char* name);

// The category buttons of the picture list: one emoji each, in category order.
const std::vector<char32_t>& CategoryEmojis();
std::string CategoryAddress(const std::string& category);  // "PaintCategory_Birds.png"

// The tap-colouring toggles' colours, left to right.
const std::vector<std::uint32_t>& TapColors();

}  // namespace content::games::painting
