#pragma once
// Keeps one interstitial loaded and shows it on request, subject to the coordinator's
// pacing; reloads 5 s after every showing and retries failures on the escalating schedule
// (see RetryDelay.h). One per run, kept across scene changes.
#include <memory>
#include <optional>

#include "app/ads/AdLoadState.h"
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/platform/ads/InterstitialAd.h"

namespace VedeZerEdodoz::Scripts {

class InterstitialAdViewer : public SingletonBehaviour<InterstitialAdViewer> {
 public:
  static constexpr int maxAdFailedRetryCount = 5;
  static constexpr float kFirstLoadDelay = 2.0f;         // seconds after a plain load request
  static constexpr float kReloadAfterCloseDelay = 5.0f;  // seconds

  std::shared_ptr<engine::platform::ads::InterstitialAd> interstitialAd;
  float LastInterstitialShownTime = 0;  // seconds since the app started; 0: none yet
  AdLoadState adLoadState = AdLoadState::None;
  float adFailedRetryDelay = 10;  // seconds
  int adFailedRetryCounter = 0;   // consecutive failures

  // The registered viewer of this run (the first one created).
  static InterstitialAdViewer* Registered();

  void StartLoadingAd();
  void LoadInterstitialAd();
  void LoadInterstitialAd(float delay);
  void ShowInterstitialAd();
  float GetDelayForReloadingAfterFail();

  std::string TypeName() const override { return "InterstitialAdViewer"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Routine WaitForSdkThenLoad();
  engine::Routine LoadAfter(float delay);
  void OnLoaded(std::shared_ptr<engine::platform::ads::InterstitialAd> ad,
                const std::optional<engine::platform::ads::AdError>& error);
  void RegisterEventHandlers(engine::platform::ads::InterstitialAd& ad);
  void RegisterReloadHandler(engine::platform::ads::InterstitialAd& ad);
  void StartLoad(float delay);
};

}  // namespace VedeZerEdodoz::Scripts
