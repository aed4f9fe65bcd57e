#pragma once
// The surprise box itself: a tap on it starts the show.
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Grundle::Fireworks {

class SurpriseBoxClickHandler : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace Grundle::Fireworks
