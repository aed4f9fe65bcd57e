/*
 * Sets the sideways velocity of the scroll view on the same object; without one, nothing happens.
 */
#include "app/games/nails/Scroll_Handler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

void Scroll_Handler::ScrollControl(float force) {
  if (auto* scroll = GetComponent<engine::ScrollRect>()) scroll->SetVelocity({force, 0});
}
