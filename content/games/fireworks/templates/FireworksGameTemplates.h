#pragma once
// The object templates of the fireworks games, each named after its tab in the hub, and
// the hub itself opened on one of its tabs.
#include "content/templates/GameTemplates.h"

namespace content::templates::fireworks {

engine::GameObject* BuildFireworkNinja(engine::Transform* parent);
engine::GameObject* BuildFountain(engine::Transform* parent);
engine::GameObject* BuildFireworkDrawing(engine::Transform* parent);
engine::GameObject* BuildStarTrail(engine::Transform* parent);
engine::GameObject* BuildSurpriseBox(engine::Transform* parent);

// The builder of the game shown by tab `tab` (in the hub's tab order).
TemplateBuilder TabGameBuilder(int tab);
// The hub with tab `tab` chosen and its game already in place.
engine::GameObject* BuildFireworksHub(engine::Transform* parent, int tab);

}  // namespace content::templates::fireworks
