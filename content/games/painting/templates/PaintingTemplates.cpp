/*
 * Fills the catalogue with the painting family's templates: the single pictures, then the two
 * games. What it hands over are builder functions, not finished objects.
 */
#include "content/games/painting/PaintingGames.h"
#include "content/games/painting/templates/PaintingTemplate.h"
#include "content/games/painting/templates/PictureTemplates.h"
#include "content/games/painting/templates/TapColoringTemplate.h"
#include "content/templates/GameTemplates.h"

namespace content::games::painting {

void RegisterTemplates(engine::AssetCatalog& catalog) {
  templates::painting::RegisterPictureTemplates(catalog);
  templates::RegisterGameTemplate(catalog, kPainting, templates::painting::BuildPainting);
  templates::RegisterGameTemplate(catalog, kTapColoring, templates::painting::BuildTapColoring);
}

}  // namespace content::games::painting
