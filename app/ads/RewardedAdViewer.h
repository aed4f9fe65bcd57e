#pragma once
// Keeps one rewarded ad loaded for the scene it is placed in and shows it on request
// (no pacing); raises OnRewardEarned when the user has watched it. Retries failures on the
// same escalating schedule as the interstitial, but only ever with a network.
#include <memory>
#include <optional>
#include <string>

#include "app/ads/AdLoadState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/platform/ads/RewardedAd.h"
#include "engine/platform/ads/TestUnits.h"

namespace VedeZerEdodoz::Modules::Ads {

using VedeZerEdodoz::Scripts::AdLoadState;

class RewardedAdViewer : public engine::Component {
 public:
  static constexpr const char* ADTestUnitId = engine::platform::ads::TestUnits::kRewarded;
  static constexpr int maxAdFailedRetryCount = 5;

  bool useTestAd = true;
  std::string _adUnitId;  // the app's rewarded unit, set in the scene
  std::shared_ptr<engine::platform::ads::RewardedAd> rewardedAd;
  AdLoadState adLoadState = AdLoadState::None;
  float adFailedRetryDelay = 10;  // seconds
  int adFailedRetryCounter = 0;
  engine::Event<> OnRewardEarned;

  bool IsAdLoaded() const { return rewardedAd && adLoadState == AdLoadState::Loaded; }
  void StartLoadingAd();
  void LoadRewardedAd();
  void LoadRewardedAd(float delay);
  // True when an ad was shown.
  bool ShowRewardedAd();
  float GetDelayForReloadingAfterFail();

  std::string TypeName() const override { return "RewardedAdViewer"; }

 protected:
  void Start() override { StartLoadingAd(); }
  void OnDestroy() override;

 private:
  std::string AdUnitId() const { return useTestAd ? std::string(ADTestUnitId) : _adUnitId; }
  engine::Routine WaitForSdkThenLoad();
  engine::Routine LoadAfter(float delay);
  void StartLoad(float delay);
  void OnLoaded(std::shared_ptr<engine::platform::ads::RewardedAd> ad,
                const std::optional<engine::platform::ads::AdError>& error);
  void RegisterEventHandlers(engine::platform::ads::RewardedAd& ad);
  void RegisterReloadHandler(engine::platform::ads::RewardedAd& ad);
};

}  // namespace VedeZerEdodoz::Modules::Ads
