#include "content/templates/GameTemplates.h"

#include "content/templates/phone/PhoneTemplates.h"
#include "engine/assets/AssetCatalog.h"

namespace content::templates {

// One line per game family; a game without a template opens the empty game frame.
void RegisterGameTemplates(engine::AssetCatalog& catalog) {
  RegisterPhoneTemplates(catalog);
}

}  // namespace content::templates
