#pragma once
// A full-screen ad the user chooses to watch for a reward.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ads/AdRequest.h"
#include "engine/platform/ads/FullScreenAd.h"

namespace engine::platform::ads {

class RewardedAd final : public FullScreenAd {
 public:
  // ad is null exactly when error is set.
  using LoadCallback =
      std::function<void(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error)>;

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  // onUserEarnedReward runs when the user has watched it, just before the closed event.
  void Show(std::function<void(const Reward&)> onUserEarnedReward) { Present(std::move(onUserEarnedReward)); }

 private:
  RewardedAd(std::string adUnitId, std::string responseId)
      : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId), std::move(responseId)) {}
};

}  // namespace engine::platform::ads
