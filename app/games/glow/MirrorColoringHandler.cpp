/*
 * Gives each stroke a child copy at the opposite x and moves the two together: a touch at (2, 1)
 * puts the twin at (-2, 1).
 */
#include "app/games/glow/MirrorColoringHandler.h"

#include "app/games/glow/TrailCopies.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void MirrorColoringHandler::CreateTrailObj(engine::Vec3 targetPos) {
  GlowColoringHandler::CreateTrailObj(targetPos);
  // Forgotten first, so that a stroke that fails to start leaves no earlier twin for
  // UpdatePosition to drag along.
  _mirrorGO = nullptr;
  if (!CurrentTrailObj) return;
  _mirrorGO = glow::AddTrailCopy(_childTrailPrefab, *CurrentTrailObj, {-targetPos.x, targetPos.y, 0});
}

void MirrorColoringHandler::UpdatePosition(engine::Vec3 pos) {
  GlowColoringHandler::UpdatePosition(pos);
  if (_mirrorGO) _mirrorGO->transform().SetPosition({-pos.x, pos.y, 0});
}
