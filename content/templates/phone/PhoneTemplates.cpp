/*
 * Registers two templates at fixed addresses under one shared label, passing the build functions
 * themselves rather than finished objects.
 */
#include "content/templates/phone/PhoneTemplates.h"

#include "content/templates/phone/AnimalCallingTemplate.h"
#include "content/templates/phone/DinoChatTemplate.h"
#include "engine/assets/AssetCatalog.h"

namespace content::templates {

void RegisterPhoneTemplates(engine::AssetCatalog& catalog) {
  catalog.RegisterTemplate("/AnimalCalling.prefab", {"GamePrefabs"}, phone::BuildAnimalCalling);
  catalog.RegisterTemplate("/DinoChat.prefab", {"GamePrefabs"}, phone::BuildDinoChat);
}

}  // namespace content::templates
