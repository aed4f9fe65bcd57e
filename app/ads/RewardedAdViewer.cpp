/*
 * Runs the load, show and reload cycle of one rewarded ad, with adLoadState deciding whether a
 * load or a show may begin. Start waits for the SDK and then loads; OnLoaded stores the ad and
 * hooks up its events. Closing the ad leads to the next load at once, while a failure to load or
 * to show leads to a delayed one. SDK callbacks that touch the viewer hold a Ref and test it,
 * because the viewer may be gone by then.
 */
#include "app/ads/RewardedAdViewer.h"

#include "app/ads/AdsHandler.h"
#include "app/util/pure/InvariantNumber.h"
#include "app/ads/RetryDelay.h"
#include "engine/core/Log.h"

namespace VedeZerEdodoz::Modules::Ads {

namespace ads = engine::platform::ads;
using engine::Log;
using VedeZerEdodoz::Scripts::AdsHandler;

void RewardedAdViewer::StartLoadingAd() { StartRoutine(WaitForSdkThenLoad()); }

engine::Routine RewardedAdViewer::WaitForSdkThenLoad() {
  co_await engine::WaitUntil([] { return AdsHandler::IsInitialized(); });
  LoadRewardedAd();
}

void RewardedAdViewer::LoadRewardedAd() {
  // Offline this returns with the state unchanged and schedules nothing; from None or Failed, a
  // later ShowRewardedAd tries again.
  if (adLoadState == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
  StartLoad(0);
}

void RewardedAdViewer::LoadRewardedAd(float delay) {
  // A negative delay means the retries have ended: the state stays Failed and no routine starts
  // until something asks for an ad again.
  if (delay < 0 || adLoadState == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
  StartLoad(delay);
}

void RewardedAdViewer::StartLoad(float delay) {
  Log::Info("Loading the rewarded ad.");
  // Set before the routine starts, because LoadAfter may wait first: the wait for a retry counts
  // as loading too, so a second request cannot start beside it.
  adLoadState = AdLoadState::Loading;
  StartRoutine(LoadAfter(delay));
}

engine::Routine RewardedAdViewer::LoadAfter(float delay) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  engine::Ref<RewardedAdViewer> self(this);
  ads::RewardedAd::Load(
      AdUnitId(), ads::AdRequest{},
      [self](std::shared_ptr<ads::RewardedAd> ad, const std::optional<ads::AdError>& error) {
        if (self) self->OnLoaded(std::move(ad), error);
      });
}

void RewardedAdViewer::OnLoaded(std::shared_ptr<ads::RewardedAd> ad,
                                const std::optional<ads::AdError>& error) {
  // A missing ad without an error counts as a failure too, so the code below can use ad without a
  // test.
  if (error || !ad) {
    adLoadState = AdLoadState::Failed;
    ++adFailedRetryCounter;
    Log::Error("Rewarded ad failed to load an ad with error : " +
               (error ? error->ToString() : std::string("no ad was returned")));
    // The state must have left Loading by now, or this call would return at once. The counter has
    // gone up already, so the delay includes this failure: with the default 10 seconds, failures 1
    // to 5 wait 10, the sixth waits 20, and the twenty-first gets -999 and no load.
    LoadRewardedAd(GetDelayForReloadingAfterFail());
    return;
  }
  adLoadState = AdLoadState::Loaded;
  adFailedRetryCounter = 0;
  Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
  rewardedAd = std::move(ad);
  RegisterEventHandlers(*rewardedAd);
  RegisterReloadHandler(*rewardedAd);
}

// These handlers only write to the log and use nothing of the viewer, so they need no Ref;
// RegisterReloadHandler adds the ones that change state.
void RewardedAdViewer::RegisterEventHandlers(ads::RewardedAd& ad) {
  ad.OnAdPaid.Add([](const ads::AdValue& value) {
    Log::Info("Rewarded ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
  });
  ad.OnAdImpressionRecorded.Add([] { Log::Info("Rewarded ad recorded an impression."); });
  ad.OnAdClicked.Add([] { Log::Info("Rewarded ad was clicked."); });
  ad.OnAdFullScreenContentOpened.Add([] { Log::Info("Rewarded ad full screen content opened."); });
  ad.OnAdFullScreenContentClosed.Add([] { Log::Info("Rewarded ad full screen content closed."); });
  ad.OnAdFullScreenContentFailed.Add([](const ads::AdError& error) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
  });
}

void RewardedAdViewer::RegisterReloadHandler(ads::RewardedAd& ad) {
  engine::Ref<RewardedAdViewer> self(this);
  ad.OnAdFullScreenContentClosed.Add([self] {
    if (!self) return;
    // Leaves Loaded before asking for the next ad, so if the network is gone the state stays None
    // and ShowRewardedAd knows it has to load.
    self->adLoadState = AdLoadState::None;
    Log::Info("Rewarded Ad full screen content closed.");
    self->LoadRewardedAd();
  });
  ad.OnAdFullScreenContentFailed.Add([self](const ads::AdError& error) {
    if (!self) return;
    self->adLoadState = AdLoadState::Failed;
    ++self->adFailedRetryCounter;
    Log::Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
    self->LoadRewardedAd(self->GetDelayForReloadingAfterFail());
  });
}

// The result tells only that Show was called; the reward comes later, through OnRewardEarned. With
// nothing loaded, the call starts a load for a later try and returns false, so the caller has to
// ask again.
bool RewardedAdViewer::ShowRewardedAd() {
  Log::Info("Inside ShowRewardedAd");
  switch (adLoadState) {
    case AdLoadState::None:
    case AdLoadState::Failed:
      Log::Warning("Rewarded ad is not loaded yet. Loading Now!!");
      LoadRewardedAd();
      return false;
    case AdLoadState::Loading:
      Log::Warning("Rewarded ad is not ready yet.");
      return false;
    case AdLoadState::Loaded:
      break;
  }
  if (!rewardedAd || !rewardedAd->CanShowAd()) {
    Log::Warning("Rewarded ad is not ready yet.");
    return false;
  }
  Log::Info("Showing rewarded ad.");
  engine::Ref<RewardedAdViewer> self(this);
  rewardedAd->Show([self](const ads::Reward& reward) {
    Log::Info("User has earned the reward. Reward type : " + reward.type +
              " Reward amount : " + Scripts::InvariantNumber(reward.amount));
    if (self) self->OnRewardEarned.Invoke();
  });
  return true;
}

float RewardedAdViewer::GetDelayForReloadingAfterFail() {
  return Scripts::DelayForReloadingAfterFail(adFailedRetryCounter, adFailedRetryDelay, maxAdFailedRetryCount,
                                             "Reward ");
}

void RewardedAdViewer::OnDestroy() {
  if (rewardedAd) rewardedAd->Destroy();
}

}  // namespace VedeZerEdodoz::Modules::Ads
