/*
 * Moves one interstitial through the states in adLoadState: a request sets Loading, the SDK's
 * answer sets Loaded or Failed, and closing a shown ad returns it to None and asks for the next.
 * ShowInterstitialAd acts on that state and on the time of the last showing. Both load overloads
 * end in StartLoad, which waits and then requests the ad. The state has to be changed before a
 * reload is asked for, because the delayed overload refuses while it reads Loading or Loaded.
 */
#include "app/ads/InterstitialAdViewer.h"

#include "app/ads/AdsHandler.h"
#include "app/util/pure/InvariantNumber.h"
#include "app/ads/RetryDelay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace VedeZerEdodoz::Scripts {

namespace ads = engine::platform::ads;
using engine::Log;

namespace {
engine::Ref<InterstitialAdViewer>& RegisteredRef() {
  static engine::Ref<InterstitialAdViewer> registered;
  return registered;
}
// Pacing in seconds for a showing without a coordinator to ask; equals the coordinator's own
// default.
constexpr float kDefaultTimeBetweenAds = 90;
}  // namespace

InterstitialAdViewer* InterstitialAdViewer::Registered() { return RegisteredRef().Get(); }

void InterstitialAdViewer::Awake() {
  SingletonBehaviour<InterstitialAdViewer>::Awake();
  // The first viewer stays registered; a later one removes its whole object, not just the
  // component.
  if (Registered() && Registered() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  RegisteredRef() = this;
  LastInterstitialShownTime = 0;
  engine::DontDestroyOnLoad(&gameObject());
}

void InterstitialAdViewer::OnDestroy() {
  SingletonBehaviour<InterstitialAdViewer>::OnDestroy();
  if (interstitialAd) interstitialAd->Destroy();
}

void InterstitialAdViewer::StartLoadingAd() { StartRoutine(WaitForSdkThenLoad()); }

engine::Routine InterstitialAdViewer::WaitForSdkThenLoad() {
  co_await engine::WaitUntil([] { return AdsHandler::IsInitialized(); });
  LoadInterstitialAd();
}

void InterstitialAdViewer::LoadInterstitialAd() {
  // Unlike the delayed overload, this one also runs when an ad is Loaded, and LoadAfter then
  // replaces that ad. Without a network the state stays as it was and no retry is scheduled; a
  // later ShowInterstitialAd in state None or Failed asks again.
  if (adLoadState == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
  StartLoad(kFirstLoadDelay);
}

void InterstitialAdViewer::LoadInterstitialAd(float delay) {
  // A negative delay starts nothing. After a failure the state then stays Failed, and the next
  // ShowInterstitialAd makes a fresh request.
  if (delay < 0 || adLoadState == AdLoadState::Loading || adLoadState == AdLoadState::Loaded) return;
  StartLoad(delay);
}

void InterstitialAdViewer::StartLoad(float delay) {
  Log::Info("Loading the interstitial ad.");
  // Set before the delay, not when the request goes out, so that requests during the wait are
  // refused. With the 2 s first delay, a second call after 1 s does nothing.
  adLoadState = AdLoadState::Loading;
  StartRoutine(LoadAfter(delay));
}

engine::Routine InterstitialAdViewer::LoadAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  // The old ad is released only now, after the delay. For a reload after closing, this keeps it
  // alive while its own closed event is still being handled.
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  AdsHandler* handler = AdsHandler::Instance();
  // Read after the wait, so the unit setting in force at the time of the request counts; without a
  // coordinator the test unit is used.
  std::string unit =
      handler ? handler->InterstitialADUnitId() : std::string(AdsHandler::_interstitialAdTestUnitId);
  engine::Ref<InterstitialAdViewer> self(this);
  ads::InterstitialAd::Load(
      unit, ads::AdRequest{},
      [self](std::shared_ptr<ads::InterstitialAd> ad, const std::optional<ads::AdError>& error) {
        if (self) self->OnLoaded(std::move(ad), error);
      });
}

void InterstitialAdViewer::OnLoaded(std::shared_ptr<ads::InterstitialAd> ad,
                                    const std::optional<ads::AdError>& error) {
  // A missing ad without an error is treated as a failure too, since there would be nothing to
  // show.
  if (error || !ad) {
    adLoadState = AdLoadState::Failed;
    ++adFailedRetryCounter;
    Log::Error("Interstitial ad failed to load an ad with error : " +
               (error ? error->ToString() : std::string("no ad was returned")));
    // The order above matters: the counter is raised first because the delay depends on it, and
    // the state has left Loading, without which this call would return at once.
    LoadInterstitialAd(GetDelayForReloadingAfterFail());
    return;
  }
  adLoadState = AdLoadState::Loaded;
  // The counter tracks consecutive failures, so a success puts the retry delays back to their
  // beginning.
  adFailedRetryCounter = 0;
  Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
  interstitialAd = std::move(ad);
  RegisterEventHandlers(*interstitialAd);
  RegisterReloadHandler(*interstitialAd);
}

// These handlers only log and capture nothing, so they stay valid if the viewer goes first.
// Handlers that change state are in RegisterReloadHandler.
void InterstitialAdViewer::RegisterEventHandlers(ads::InterstitialAd& ad) {
  ad.OnAdPaid.Add([](const ads::AdValue& value) {
    Log::Info("Interstitial ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
  });
  ad.OnAdImpressionRecorded.Add([] { Log::Info("Interstitial ad recorded an impression."); });
  ad.OnAdClicked.Add([] { Log::Info("Interstitial ad was clicked."); });
  ad.OnAdFullScreenContentOpened.Add([] { Log::Info("Interstitial ad full screen content opened."); });
  ad.OnAdFullScreenContentClosed.Add([] { Log::Info("Interstitial ad full screen content closed."); });
  ad.OnAdFullScreenContentFailed.Add([](const ads::AdError& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
  });
}

void InterstitialAdViewer::RegisterReloadHandler(ads::InterstitialAd& ad) {
  engine::Ref<InterstitialAdViewer> self(this);
  ad.OnAdFullScreenContentClosed.Add([self] {
    if (!self) return;
    // Without this the state would still be Loaded and the reload below would be refused.
    self->adLoadState = AdLoadState::None;
    Log::Info("Interstitial Ad full screen content closed.");
    self->LoadInterstitialAd(kReloadAfterCloseDelay);
  });
  ad.OnAdFullScreenContentFailed.Add([self](const ads::AdError& error) {
    if (!self) return;
    self->adLoadState = AdLoadState::Failed;
    // Failures to open and failures to load share one counter, and so one retry schedule.
    ++self->adFailedRetryCounter;
    Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
    self->LoadInterstitialAd(self->GetDelayForReloadingAfterFail());
  });
}

void InterstitialAdViewer::ShowInterstitialAd() {
  Log::Info("Inside ShowInterstitialAd");
  switch (adLoadState) {
    case AdLoadState::None:
    case AdLoadState::Failed:
      Log::Warning("Interstitial ad is not loaded yet. Loading Now!!");
      // This call does not show the ad once it arrives; it only prepares one for a later request.
      LoadInterstitialAd();
      return;
    case AdLoadState::Loading:
      Log::Warning("Interstitial ad is not ready yet.");
      return;
    case AdLoadState::Loaded:
      break;
  }
  AdsHandler* handler = AdsHandler::Instance();
  float between = handler ? handler->TimeBetweenInterstitialAdInSecs : kDefaultTimeBetweenAds;
  float now = static_cast<float>(engine::Time().realtimeSinceStartup());
  float since = now - LastInterstitialShownTime;
  // With 90 s between ads and the last one at 100 s, a request at 150 s is refused (50 < 90) and
  // one at 190 s passes (90 is not less than 90). A time of 0 means none was shown yet, so the
  // first ad is not held back.
  if (LastInterstitialShownTime != 0 && since < between) {
    Log::Warning("Interstitial Ad is NOT shown as time passed since last ad is only " +
                 InvariantNumber(since) + " secs < " + InvariantNumber(between) + " secs");
    return;
  }
  if (interstitialAd && interstitialAd->CanShowAd()) {
    Log::Info("Showing interstitial ad.");
    // Noted before Show, so an ad that then fails to open also counts for the pacing.
    LastInterstitialShownTime = now;
    interstitialAd->Show();
  } else {
    Log::Warning("Interstitial ad is not ready yet.");
  }
}

float InterstitialAdViewer::GetDelayForReloadingAfterFail() {
  // The result goes straight to the delayed overload, which takes a negative value as no retry.
  return DelayForReloadingAfterFail(adFailedRetryCounter, adFailedRetryDelay, maxAdFailedRetryCount, "");
}

}  // namespace VedeZerEdodoz::Scripts
