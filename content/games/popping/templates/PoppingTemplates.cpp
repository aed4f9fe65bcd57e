/*
 * Connects the popping game entries to the functions that build their scenes, and registers the
 * hub's sub-games in the same catalog. Only builder functions are handed over here.
 */
#include "content/games/popping/PoppingGames.h"
#include "content/games/popping/templates/JellyPoppingTemplate.h"
#include "content/games/popping/templates/PopItTemplate.h"
#include "content/games/popping/templates/PoppingHubTemplate.h"
#include "content/templates/GameTemplates.h"

namespace content::games::popping {

namespace {
// The hub appears once: each entry opens it on its own tab.
constexpr int kBalloonTab = 0;
// These numbers are positions in the PopSubGames list, from which the hub makes its tabs, so
// reordering that list means changing them too.
constexpr int kBubbleTab = 1;
}  // namespace

void RegisterTemplates(engine::AssetCatalog& catalog) {
  namespace t = templates::popping;
  templates::RegisterGameTemplate(catalog, kJellyPopping, t::BuildJellyPopping);
  // The lambda fixes the name and the starting tab, because the shared hub builder takes three
  // arguments and the registered function only the parent.
  templates::RegisterGameTemplate(catalog, kBalloons,
                                  [](engine::Transform* p) { return t::BuildPoppingHub(p, "Balloons", kBalloonTab); });
  templates::RegisterGameTemplate(catalog, kBubbles,
                                  [](engine::Transform* p) { return t::BuildPoppingHub(p, "Bubbles", kBubbleTab); });
  templates::RegisterGameTemplate(catalog, kPopIt, t::BuildPopIt);
  t::RegisterPopSubGames(catalog);
}

}  // namespace content::games::popping
