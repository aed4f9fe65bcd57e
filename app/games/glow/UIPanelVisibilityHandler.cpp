/*
 * Moves each listed panel vertically between its two stored positions and leaves x alone. On
 * waking the panels jump to the hidden position and then slide into view.
 */
#include "app/games/glow/UIPanelVisibilityHandler.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"

void UIPanelVisibilityHandler::Awake() {
  for (PanelState& state : _panelStates) {
    if (!state.PanelRect) continue;
    engine::Vec2 at = state.PanelRect->anchoredPosition();
    state.PanelRect->SetAnchoredPosition({at.x, state.InvisiblePos});
  }
  SetVisibility(true);
}

void UIPanelVisibilityHandler::SetVisibility(bool visible) {
  engine::Log::Info("UI panel visibility is getting set ");
  for (PanelState& state : _panelStates) {
    if (!state.PanelRect) continue;
    // A finger may lift before the slide is over; without the kill, the old tween would pull the
    // panel against the new one.
    engine::tween::Kill(state.PanelRect.Get());
    engine::tween::AnchorPosY(*state.PanelRect, visible ? state.VisiblePos : state.InvisiblePos, DURATION);
  }
}
