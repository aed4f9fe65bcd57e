/*
 * Gives the asset catalogue a builder for each of the three phone games; the first two share a
 * template and differ only in when a friend first rings.
 */
#include "content/games/phone/PhoneGames.h"
#include "content/games/phone/templates/AnimalCallingTemplate.h"
#include "content/games/phone/templates/DinoChatTemplate.h"
#include "content/templates/GameTemplates.h"

namespace content::games::phone {

void RegisterTemplates(engine::AssetCatalog& catalog) {
  templates::RegisterGameTemplate(catalog, kAnimalCalling, templates::phone::BuildAnimalCalling);
  templates::RegisterGameTemplate(catalog, kIncomingCall, templates::phone::BuildIncomingCallGame);
  templates::RegisterGameTemplate(catalog, kDinoChat, templates::phone::BuildDinoChat);
}

}  // namespace content::games::phone
