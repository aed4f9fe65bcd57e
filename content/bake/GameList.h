#pragma once
// Every game of the selection screen, in list order: its name (also the name of its
// object template, "/" + name + ".prefab") and the look of its tile. Adding a game here
// gives it an icon and a place in "Category.json".
#include <cstdint>
#include <string>
#include <vector>

namespace content::bake {

struct GameTile {
  const char* name;
  char32_t emoji;       // the tile's picture; 0 when the art draws one itself
  std::uint32_t light;  // tile gradient, top-left colour (0xRRGGBB)
  std::uint32_t deep;   // tile gradient, bottom-right colour
};

const std::vector<GameTile>& GameTiles();
// The icon's address in the catalogue, e.g. "GameIcon_AnimalCalling.png".
std::string GameIconAddress(const GameTile& tile);

}  // namespace content::bake
