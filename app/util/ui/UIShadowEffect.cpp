/*
 * Adds the shadow first and stops if none is returned, so the interactive part is never added
 * without one; the distances and sizes set here replace whatever values the components start with.
 */
#include "app/util/ui/UIShadowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InteractiveShadow.h"
#include "engine/ui/SoftShadow.h"

void UIShadowEffect::Awake() {
  engine::SoftShadow* shadow = engine::SoftShadow::AddTo(gameObject());
  if (!shadow) return;
  shadow->size = 10;
  shadow->offsetDistance = 5;
  auto* interactive = gameObject().AddComponent<engine::InteractiveShadow>();
  interactive->hoveredDistance = 5;
  interactive->hoveredSize = 10;
  interactive->selectedDistance = 5;
  interactive->selectedSize = 10;
  interactive->pressedDistance = 0;
  interactive->pressedSize = 0;
}
