/*
 * Passes one catalogue to every game family in turn, so a single call registers all their
 * templates. The second function serves a single game and derives its address from the game's
 * declaration.
 */
#include "content/templates/GameTemplates.h"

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
#include "engine/assets/AssetCatalog.h"

namespace content::templates {

// One line per game family.
void RegisterGameTemplates(engine::AssetCatalog& catalog) {
  // A new family needs both its include above and a call here, or this function registers none of
  // its templates.
  games::phone::RegisterTemplates(catalog);
  games::nails::RegisterTemplates(catalog);
  games::painting::RegisterTemplates(catalog);
  games::glow::RegisterTemplates(catalog);
  games::puzzles::RegisterTemplates(catalog);
  games::popping::RegisterTemplates(catalog);
  games::physics::RegisterTemplates(catalog);
  games::fireworks::RegisterTemplates(catalog);
  games::music::RegisterTemplates(catalog);
  games::fidget::RegisterTemplates(catalog);
}

// The builder is taken by value and moved on, so a temporary is handed over without copying the
// function.
void RegisterGameTemplate(engine::AssetCatalog& catalog, const data::GameInfo& game, TemplateBuilder build) {
  catalog.RegisterTemplate(data::TemplateAddress(game), {"GamePrefabs"}, std::move(build));
}

}  // namespace content::templates
