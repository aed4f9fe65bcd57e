#pragma once
// The selection screen's entry: the top panel slides down, the bottom row slides up and
// the game buttons pop in one after another, then wiggle. Faster when the home layer
// hands over (x1.5) and faster still coming back from a game (x2). On the very first
// visit the list then scrolls once to the bottom and back, to show every game.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

class MarlowbySelectionScreenAnimController : public engine::Component {
 public:
  static inline const char* kFirstTimeShowAllGameKey = "FirstTimeShowAllGame";

  engine::Ref<engine::RectTransform> notificationPanel;
  engine::Ref<engine::RectTransform> bottomContentPanel;
  engine::Ref<engine::RectTransform> midContentParent;   // the scrolled content: its children are the buttons
  engine::Ref<engine::RectTransform> midViewPortParent;  // the visible part of the list
  std::shared_ptr<const engine::audio::AudioClip> _buttonAnimationSound;

  float notificationPanel_StartYPos = 100, notificationPanel_EndYPos = 0;
  float bottomContentPanel_StartYPos = -350, bottomContentPanel_EndYPos = 0;
  float notificationAnimDuration = 0.8f;
  float bottomContentPanelAnimDuration = 0.8f;
  float midContentParentAnimDuration = 0.8f;
  float midContentChildAnimGap = 0.05f;
  float midContentChildEndScale = 1;
  float scrollSpeed = 0.5f;  // thousands of canvas units per second (scene setting)
  float startScrollVal = 0, endScrollVal = 0;

  void PerformAnim(float speedMultiplier);
  // Divides the three durations (stored, so a second call divides again).
  void SpeedMultiplierMethod(float multiplierVal);
  void StartNotificationAnim();
  void StartBottomPanelAnim();
  void StartMidContentChildAnim();
  void DisableHomeScreen();
  void ShakeTween();

 protected:
  void Start() override;

 private:
  engine::Routine MidContentChildAnim();
  engine::Routine ShowAllGames();
  void SetChildrenScale(float s);
};
