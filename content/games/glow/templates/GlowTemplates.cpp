/*
 * Registers the glow games' templates with the catalogue in two ways. The three game entries open
 * the same hub with a different starting tab, while the drawing games are also registered on their
 * own, under addresses made from their names.
 */
#include "content/games/glow/GlowArtList.h"
#include "content/games/glow/GlowGames.h"
#include "content/games/glow/templates/GlowDrawingTemplates.h"
#include "content/games/glow/templates/GlowHubTemplate.h"
#include "content/templates/GameTemplates.h"
#include "engine/assets/AssetCatalog.h"

namespace content::games::glow {

namespace t = content::templates::glow;

void RegisterTemplates(engine::AssetCatalog& catalog) {
  // Every entry opens the one hub, on its own tab.
  templates::RegisterGameTemplate(catalog, kGlowDrawing, [](engine::Transform* p) { return t::BuildGlowHub(p, 0); });
  templates::RegisterGameTemplate(catalog, kMirrorDrawing, [](engine::Transform* p) { return t::BuildGlowHub(p, 1); });
  templates::RegisterGameTemplate(catalog, kMandala, [](engine::Transform* p) { return t::BuildGlowHub(p, 2); });
  // The games the hub's tabs load by name.
  const std::vector<std::string> labels = {"GamePrefabs"};
  // The address is built from the same constant that names the root and the tab, so a rename
  // carries through to all three.
  catalog.RegisterTemplate(std::string("GlowPrefabs/") + kGlowColoringGame + ".prefab", labels, t::BuildGlowColoring);
  catalog.RegisterTemplate(std::string("GlowPrefabs/") + kMirrorColoringGame + ".prefab", labels,
                           t::BuildMirrorColoring);
  catalog.RegisterTemplate(std::string("GlowPrefabs/") + kMandalaArtGame + ".prefab", labels, t::BuildMandalaArt);
}

}  // namespace content::games::glow
