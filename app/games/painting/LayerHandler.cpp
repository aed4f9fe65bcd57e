/*
 * A press writes SelectedPosition into the object's local z and a release writes NormalPosition
 * back, with x and y kept as they are.
 */
#include "app/games/painting/LayerHandler.h"

#include "engine/core/Transform.h"

namespace PaintingGame {

namespace {
void SetLocalZ(engine::Transform& t, float z) {
  engine::Vec3 p = t.localPosition();
  t.SetLocalPosition({p.x, p.y, z});
}
}  // namespace

void LayerHandler::OnPointerDown(engine::PointerEventData&) { SetLocalZ(transform(), SelectedPosition); }
void LayerHandler::OnPointerUp(engine::PointerEventData&) { SetLocalZ(transform(), NormalPosition); }

}  // namespace PaintingGame
