#pragma once
// The puzzles family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::puzzles {

inline constexpr data::GameInfo kJoinTheDots{"JoinTheDots", U'\U0000270F', 0xFFF1A1, 0xF7B500};  // pencil
inline constexpr data::GameInfo kPuzzle{"Puzzle", U'\U0001F9E9', 0xB5F5C8, 0x21A77A};  // jigsaw piece

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::puzzles
