#pragma once
// Raises onClick when a finger presses and lifts over it (and no drag took the press
// away), while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Clicks it from code (still only when active and interactable).
  void Press();
  std::string TypeName() const override { return "Button"; }
};

}  // namespace engine
