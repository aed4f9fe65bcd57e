/*
 * Start gathers the sprite renderers and canvas groups below mainParent and splits zoomTime into a
 * delay and a fade. PerformAnim then runs Zoom and Fade side by side, so the picture grows first
 * and fades only near the end. Once the fades are under way, SetInit(true) raises the flag that
 * SwitchOver in the toggle controller waits for.
 */
#include "app/shell/HomeScreenAnimController.h"

#include "app/shell/HomeSelectionToggleController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

void HomeScreenAnimController::Start() {
  // With a zoomTime of 1 and a share of 0.7, the fade waits 0.7 s and lasts 0.3 s, so it ends
  // together with the zoom.
  fadeOutStartDelay = zoomTime * fadeOutStartPercentage;
  fadeTime = zoomTime - fadeOutStartDelay;
  allSr.clear();
  allCanvasGroup.clear();
  if (!mainParent) return;
  for (auto* sr : mainParent->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    allSr.emplace_back(sr);
  for (auto* g : mainParent->gameObject().GetComponentsInChildren<engine::CanvasGroup>(true))
    allCanvasGroup.emplace_back(g);
}

void HomeScreenAnimController::PerformAnim() {
  StartRoutine(Zoom());
  StartRoutine(Fade());
}

void HomeScreenAnimController::SetInit(bool val) {
  if (auto* toggle = HomeSelectionToggleController::instance()) toggle->SetInitSelectionScreen(val);
}

engine::Routine HomeScreenAnimController::Zoom() {
  co_await engine::WaitForSeconds(0);
  if (zoomTransform) engine::tween::Scale(*zoomTransform, endZoomVal, zoomTime);
}

engine::Routine HomeScreenAnimController::Fade() {
  co_await engine::WaitForSeconds(fadeOutStartDelay);
  for (auto& sr : allSr) {
    if (!sr) continue;
    // The setter runs long after this loop has moved on, so it keeps its own reference and tests
    // it at every step.
    engine::Ref<engine::SpriteRenderer> target = sr;
    float from = sr->color().a;
    engine::tween::Float(
        from, endFadeVal, fadeTime,
        [target](float a) {
          if (!target) return;
          engine::Color c = target->color();
          c.a = a;
          target->SetColor(c);
        },
        sr.Get());
  }
  for (auto& g : allCanvasGroup)
    if (g) engine::ui::Fade(*g, endFadeVal, fadeTime);
  SetInit(true);
}
