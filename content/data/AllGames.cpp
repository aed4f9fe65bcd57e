/*
 * Joins the game lists of the families into one list and looks games up in it by name. The list is
 * built on the first call to AllGames and then kept, so the pointers FindGame returns stay valid
 * while the program runs.
 */
#include "content/data/AllGames.h"

#include "content/games/phone/PhoneGames.h"
#include "content/games/nails/NailsGames.h"
#include "content/games/painting/PaintingGames.h"
#include "content/games/glow/GlowGames.h"
#include "content/games/puzzles/PuzzlesGames.h"
#include "content/games/popping/PoppingGames.h"
#include "content/games/physics/PhysicsGames.h"
#include "content/games/fireworks/FireworksGames.h"
#include "content/games/music/MusicGames.h"
#include "content/games/fidget/FidgetGames.h"

namespace content::data {

// One line per family, in the order their tiles come in the list.
const std::vector<GameInfo>& AllGames() {
  static const std::vector<GameInfo> kAll = [] {
    std::vector<GameInfo> all;
    // Copies the family's entries to the end, so the order of the calls below is the list order.
    auto add = [&all](const std::vector<GameInfo>& family) { all.insert(all.end(), family.begin(), family.end()); };
    add(games::phone::Games());
    add(games::nails::Games());
    add(games::painting::Games());
    add(games::glow::Games());
    add(games::puzzles::Games());
    add(games::popping::Games());
    add(games::physics::Games());
    add(games::fireworks::Games());
    add(games::music::Games());
    add(games::fidget::Games());
    return all;
  }();
  return kAll;
}

const GameInfo* FindGame(const std::string& name) {
  // Compares text, not pointers, because name is a std::string. The first match wins if two games
  // share a name.
  for (const auto& game : AllGames())
    if (name == game.name) return &game;
  return nullptr;
}

}  // namespace content::data
