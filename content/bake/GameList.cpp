#include "content/bake/GameList.h"

namespace content::bake {

const std::vector<GameTile>& GameTiles() {
  static const std::vector<GameTile> kTiles = {
      {"AnimalCalling", U'\U0001F42E', 0x7FE3FF, 0x2F7BFF},    // cow on the phone
      {"IncomingCall", U'\U0001F4F2', 0x9BF59B, 0x1DB46A},     // ringing phone
      {"DinoChat", U'\U0001F996', 0xC6F58A, 0x48B04A},         // T. rex
      {"NailSalon", U'\U0001F485', 0xFFB8E1, 0xF0559A},        // painted nails
      {"Painting", U'\U0001F3A8', 0xFFE38A, 0xFF9A3D},         // palette
      {"TapColoring", U'\U0001F58D', 0xFFC4A8, 0xFF6E6E},      // crayon
      {"GlowDrawing", U'\U00002728', 0x9C8CFF, 0x4327C9},      // sparkles
      {"MirrorDrawing", U'\U0001F98B', 0xA5F0FF, 0x5A74FF},    // butterfly: two matching halves
      {"Mandala", U'\U0001F338', 0xFFC9F2, 0xB45CFF},          // blossom
      {"JoinTheDots", U'\U0000270F', 0xFFF1A1, 0xF7B500},      // pencil
      {"Puzzle", U'\U0001F9E9', 0xB5F5C8, 0x21A77A},           // jigsaw piece
      {"JellyPopping", U'\U0001F419', 0x9EE7FF, 0x1E96D6},     // octopus
      {"Balloons", U'\U0001F388', 0xFFB3B3, 0xFF4D6D},         // balloon
      {"Bubbles", U'\U0001FAE7', 0xC8F3FF, 0x4DB8FF},          // bubbles
      {"PopIt", 0, 0xFFD1F5, 0xA45CFF},                        // drawn: rainbow dimples
      {"PhysicsBalls", U'\U000026BD', 0xB9FFB0, 0x3FBF3F},     // football
      {"Swarm", U'\U0001F41D', 0xFFF0A0, 0xFFB000},            // bee
      {"Birds", U'\U0001F426', 0xBDE8FF, 0x3A9BF0},            // bird
      {"Rocket", U'\U0001F680', 0x8FA8FF, 0x29309E},           // rocket
      {"Fireworks", U'\U0001F386', 0x7A6BFF, 0x1B1464},        // fireworks
      {"FireworkNinja", U'\U0001F387', 0xFF9EC4, 0x6B1FA0},    // sparkler
      {"Fountain", U'\U000026F2', 0x9FF3F0, 0x1AA3B8},         // fountain
      {"FireworkDrawing", U'\U0001F58C', 0xFFC07A, 0xD0345F},  // paintbrush
      {"StarTrail", U'\U0001F320', 0x9AB0FF, 0x2B2F8F},        // shooting star
      {"SurpriseBox", U'\U0001F381', 0xFFD0A6, 0xFF6A3D},      // gift
      {"Instruments", U'\U0001F3B9', 0xFFE6A8, 0xE08A1E},      // keyboard
      {"FidgetSpinner", 0, 0xA8FFE0, 0x14A7A0},                // drawn: three-lobed spinner
  };
  return kTiles;
}

std::string GameIconAddress(const GameTile& tile) { return std::string("GameIcon_") + tile.name + ".png"; }

}  // namespace content::bake
