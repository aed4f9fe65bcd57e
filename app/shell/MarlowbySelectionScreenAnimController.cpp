/*
 * Start parks both panels off their end positions and shrinks the buttons to nothing; PerformAnim
 * shortens the durations and sets off three animations at once. The bottom panel's completion
 * tells the toggle controller that the home layer may go. The buttons wait for that same duration,
 * pop in one by one and then shake, and ShakeTween either releases touch or starts the one-time
 * scroll through the list.
 */
#include "app/shell/MarlowbySelectionScreenAnimController.h"

#include <cmath>
#include <cstdio>

#include "app/plugin/PluginManager.h"
#include "app/shell/HomeSelectionToggleController.h"
#include "app/util/extensions/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"

using VedeZerEdodoz::PluginManager;

namespace {
std::string Number(float v) {
  char text[32];
  // Prints up to seven significant digits without trailing zeros, so 0.5 gives "0.5".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
  return text;
}

void SetY(engine::RectTransform& r, float y) { r.SetAnchoredPosition({r.anchoredPosition().x, y}); }

void BlockTouch(bool on) {
  if (auto* facade = PluginManager::Instance()) facade->BlockTouch(on);
}
}  // namespace

void MarlowbySelectionScreenAnimController::Start() {
  if (notificationPanel) SetY(*notificationPanel, notificationPanel_StartYPos);
  if (bottomContentPanel) SetY(*bottomContentPanel, bottomContentPanel_StartYPos);
  SetChildrenScale(0);
}

void MarlowbySelectionScreenAnimController::SetChildrenScale(float s) {
  if (!midContentParent) return;
  for (engine::Transform* child : midContentParent->children()) child->SetLocalScale({s, s, s});
}

void MarlowbySelectionScreenAnimController::PerformAnim(float speedMultiplier) {
  // Has to come first, since the three animations read the durations when they start.
  SpeedMultiplierMethod(speedMultiplier);
  StartNotificationAnim();
  StartBottomPanelAnim();
  StartMidContentChildAnim();
}

void MarlowbySelectionScreenAnimController::SpeedMultiplierMethod(float multiplierVal) {
  // Zero or a negative multiplier leaves the durations as they are, which also avoids a division
  // by zero.
  if (multiplierVal <= 0) return;
  // At multiplier 2 a duration of 0.8 s becomes 0.4 s, at 1.5 about 0.53 s. The gap between
  // buttons is not scaled.
  notificationAnimDuration /= multiplierVal;
  bottomContentPanelAnimDuration /= multiplierVal;
  midContentParentAnimDuration /= multiplierVal;
}

void MarlowbySelectionScreenAnimController::StartNotificationAnim() {
  if (!notificationPanel) return;
  SetY(*notificationPanel, notificationPanel_StartYPos);
  engine::tween::AnchorPosY(*notificationPanel, notificationPanel_EndYPos, notificationAnimDuration)
      ->SetEase(engine::Ease::InOutQuad);
}

void MarlowbySelectionScreenAnimController::StartBottomPanelAnim() {
  if (!bottomContentPanel) return;
  SetY(*bottomContentPanel, bottomContentPanel_StartYPos);
  engine::Ref<MarlowbySelectionScreenAnimController> self = this;
  engine::tween::AnchorPosY(*bottomContentPanel, bottomContentPanel_EndYPos, bottomContentPanelAnimDuration)
      ->SetEase(engine::Ease::InOutQuad)
      ->OnComplete([self] {
        // Raises the flag that ends the second wait in SwitchOver.
        if (self) self->DisableHomeScreen();
      });
}

void MarlowbySelectionScreenAnimController::StartMidContentChildAnim() {
  StartRoutine(MidContentChildAnim());
}

void MarlowbySelectionScreenAnimController::DisableHomeScreen() {
  if (auto* toggle = HomeSelectionToggleController::instance()) toggle->SetDisableHomeScreen(true);
}

engine::Routine MarlowbySelectionScreenAnimController::MidContentChildAnim() {
  SetChildrenScale(0);
  // Lasts as long as the bottom panel's slide, so the buttons start to pop when the panel arrives.
  co_await engine::WaitForSeconds(bottomContentPanelAnimDuration);
  if (auto* facade = PluginManager::Instance()) facade->PlaySound(_buttonAnimationSound);
  if (!midContentParent) co_return;
  // The loop pauses between buttons and the child list may change meanwhile, so it walks a copy of
  // references and tests each one.
  std::vector<engine::Ref<engine::Transform>> children(midContentParent->children().begin(),
                                                       midContentParent->children().end());
  for (auto& child : children) {
    if (child)
      engine::tween::Scale(*child, midContentChildEndScale, midContentParentAnimDuration / 2)
          ->SetEase(engine::Ease::OutBack);
    // The gap is shorter than a pop, so pops overlap: at multiplier 2 a pop takes 0.2 s and a new
    // one starts every 0.05 s.
    co_await engine::WaitForSeconds(midContentChildAnimGap);
  }
  engine::Ref<MarlowbySelectionScreenAnimController> self = this;
  // The last pop began one gap ago and takes this same delay, so the shake starts just after it
  // has finished.
  Library::Extensions::BehaviourExtensions::Invoke(
      this,
      [self] {
        if (self) self->ShakeTween();
      },
      midContentParentAnimDuration / 2);
}

void MarlowbySelectionScreenAnimController::ShakeTween() {
  if (midContentParent)
    for (engine::Transform* child : midContentParent->children())
      engine::tween::ShakeRotation(*child, {0, 0, 20}, 1, 5, 20, true);
  // Later visits release touch here at once; on the first visit ShowAllGames blocks it and
  // releases it when the list is back.
  if (engine::PlayerPrefs::HasKey(kFirstTimeShowAllGameKey)) {
    BlockTouch(false);
  } else {
    StartRoutine(ShowAllGames());
    // Stored as soon as the scroll begins, so leaving the screen halfway does not bring it back
    // next time.
    engine::PlayerPrefs::SetInt(kFirstTimeShowAllGameKey, 1);
    engine::PlayerPrefs::Save();
  }
}

engine::Routine MarlowbySelectionScreenAnimController::ShowAllGames() {
  BlockTouch(true);
  if (!midContentParent) {
    BlockTouch(false);
    co_return;
  }
  startScrollVal = midContentParent->anchoredPosition().y;
  engine::Log::Info("startScrollVal : " + Number(startScrollVal));
  co_await engine::WaitForSeconds(0.5f);
  float viewHeight = midViewPortParent ? midViewPortParent->rect().height : 0;
  // With content 2400 high, a view of 900 and a start of 0, the end is 1500; at scrollSpeed 0.5
  // the time is 1500 / 1000 / 0.5 = 3 s.
  endScrollVal = std::fabs(midContentParent->rect().height - viewHeight) + startScrollVal;
  float timeToScroll = endScrollVal / 1000 / scrollSpeed;
  engine::Log::Info("endScrollVal : " + Number(endScrollVal));
  engine::Log::Info("timeToScroll : " + Number(timeToScroll));
  engine::tween::AnchorPosY(*midContentParent, endScrollVal, timeToScroll);
  // The extra half second lets the list rest at the far end before it returns.
  co_await engine::WaitForSeconds(timeToScroll + 0.5f);
  engine::tween::AnchorPosY(*midContentParent, startScrollVal, timeToScroll)->OnComplete([] {
    BlockTouch(false);
  });
}
