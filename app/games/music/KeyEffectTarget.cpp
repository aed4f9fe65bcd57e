/*
 * Picks the first child of the effect's own object, checking the child count before asking for it.
 */
#include "app/games/music/KeyEffectTarget.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

engine::Transform* KeyEffectTarget(const engine::Component& effect) {
  engine::Transform& key = effect.transform();
  return key.childCount() > 0 ? key.GetChild(0) : nullptr;
}
