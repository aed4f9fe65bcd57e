#include "content/templates/GameTemplates.h"

#include "engine/assets/AssetCatalog.h"

namespace content::templates {

// One line per game family; a game without a template opens the empty game frame.
void RegisterGameTemplates(engine::AssetCatalog& catalog) { (void)catalog; }

}  // namespace content::templates
