/*
 * Registers the whole instruments game and the four single instruments with the asset catalog,
 * pairing each name with the function that builds it. The names are the constants that also name
 * the toolbar's toggles.
 */
#include "content/games/music/MusicGames.h"
#include "content/games/music/templates/InstrumentTemplates.h"
#include "content/games/music/templates/InstrumentsTemplate.h"
#include "content/templates/GameTemplates.h"
#include "engine/assets/AssetCatalog.h"

namespace content::games::music {

void RegisterTemplates(engine::AssetCatalog& catalog) {
  templates::RegisterGameTemplate(catalog, kInstruments, templates::music::BuildInstruments);
  // Each instrument is loaded by its toggle's name when the child switches to it.
  const std::pair<const char*, templates::TemplateBuilder> kInstrumentTemplates[] = {
      {templates::music::kPiano, templates::music::BuildPiano},
      {templates::music::kXylophone, templates::music::BuildXylophone},
      {templates::music::kDrums, templates::music::BuildDrums},
      {templates::music::kTrumpet, templates::music::BuildTrumpet}};
  // The piano, for example, gets the address "/Instrument_Piano.prefab"; the slash and suffix are
  // not part of the constant.
  for (const auto& [name, build] : kInstrumentTemplates)
    catalog.RegisterTemplate(std::string("/") + name + ".prefab", {"GamePrefabs"}, build);
}

}  // namespace content::games::music
