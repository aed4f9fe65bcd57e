/*
 * Passes a tap on to the current SurpriseFireworkHandler; when there is none, the tap does
 * nothing.
 */
#include "app/games/fireworks/SurpriseBoxClickHandler.h"

#include "app/games/fireworks/SurpriseFireworkHandler.h"

namespace Grundle::Fireworks {

void SurpriseBoxClickHandler::OnPointerClick(engine::PointerEventData&) {
  if (auto* show = SurpriseFireworkHandler::Instance()) show->ShowFirework();
}

}  // namespace Grundle::Fireworks
