#pragma once
// Brings a pressed object in front of its neighbours while the finger is down.
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace PaintingGame {

class LayerHandler : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr float NormalPosition = 0;
  static constexpr float SelectedPosition = -1;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  std::string TypeName() const override { return "LayerHandler"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace PaintingGame
