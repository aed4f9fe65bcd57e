/*
 * Binds kNailSalon to BuildNailSalon in the asset catalog; the builder is handed over here, not
 * called.
 */
#include "content/games/nails/NailsGames.h"
#include "content/games/nails/templates/NailSalonTemplate.h"
#include "content/templates/GameTemplates.h"

namespace content::games::nails {

void RegisterTemplates(engine::AssetCatalog& catalog) {
  templates::RegisterGameTemplate(catalog, kNailSalon, templates::nails::BuildNailSalon);
}

}  // namespace content::games::nails
