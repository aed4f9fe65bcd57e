/*
 * Builds a child stroke that is ready to draw: it is put in place, coloured from the parent's
 * TrailHandler, and then has its line emptied and begun again at the final position.
 */
#include "app/games/glow/TrailCopies.h"

#include "app/games/glow/ColorProvider.h"
#include "app/games/glow/TrailHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace glow {

engine::GameObject* AddTrailCopy(const engine::ObjectTemplate& copy, engine::GameObject& stroke, engine::Vec3 at) {
  if (!copy.build) return nullptr;
  engine::GameObject* twin = copy.Instantiate(&stroke.transform());
  if (!twin) return nullptr;
  twin->transform().SetPosition({at.x, at.y, 0});
  auto* trail = twin->GetComponent<TrailHandler>();
  auto* source = stroke.GetComponent<TrailHandler>();
  if (trail && source) {
    // The rainbow is stored as a marker colour, so passing it to SetColor would paint the marker
    // itself instead of the gradient.
    if (ColorProvider::IsRainbow(source->GetColor()))
      trail->SetRainbowColor();
    else
      trail->SetColor(source->GetColor());
  }
  if (trail) {
    // Emptying comes before the first point is added, or that point would be lost too.
    trail->Clear();
    trail->BeginAtCurrentPosition();
  }
  return twin;
}

}  // namespace glow
