#pragma once
// A game of the selection screen, declared once in its family's folder: its name (which
// is also its template's name) and the look of its tile. Everything else is derived from
// this: the template's address "/" + name + ".prefab", the tile's place in
// "Category.json" (and in "Category_Bottom.json" for the dock), and the icon's address.
#include <cstdint>
#include <string>

namespace content::data {

struct GameInfo {
  const char* name;     // "AnimalCalling"
  char32_t emoji;       // the tile's picture; 0 when the icon art draws one itself
  std::uint32_t light;  // tile gradient, top-left colour (0xRRGGBB)
  std::uint32_t deep;   // tile gradient, bottom-right colour
  bool dock = false;    // also a button of the selection screen's bottom row
};

// "/AnimalCalling.prefab": what the game screen loads for the game.
std::string TemplateAddress(const GameInfo& game);
// "GameIcon_AnimalCalling.png": the tile's picture in the catalogue.
std::string IconAddress(const GameInfo& game);

}  // namespace content::data
