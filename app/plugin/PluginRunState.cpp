/*
 * Resets flags and listeners held in statics, which outlast a world; otherwise one test's
 * transition state or interstitial listeners would carry over into the next.
 */
#include "app/plugin/PluginRunState.h"

#include "app/plugin/feedback/EmailHandler.h"
#include "app/plugin/scenes/SceneHandler.h"
#include "app/plugin/scenes/SceneTransitionEventHandler.h"
#include "app/plugin/settings/SavedPrefsHandler.h"

namespace VedeZerEdodoz {

void ResetPluginRunState() {
  GameConstants::ResetRunFlags();
  SceneTransitionEventHandler::isHalfTransitionDone = false;
  SceneTransitionEventHandler::IsLoadAnimationComplete = false;
  SceneHandler::OnInterstitialWanted().Clear();
  Osterly::FeedBack::EmailHandler::ResetRunState();
}

}  // namespace VedeZerEdodoz
