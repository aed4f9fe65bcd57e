/*
 * Loads a rewarded ad through ScheduleLoad and passes on either the ad or the problem; the reward
 * callback comes later, with Show.
 */
#include "engine/platform/ads/RewardedAd.h"

#include "engine/platform/ads/AdsSimulation.h"

namespace engine::platform::ads {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
  ScheduleLoad(AdFormat::Rewarded, adUnitId, [adUnitId, onLoaded](const std::optional<AdError>& problem) {
    if (!onLoaded) return;
    if (problem) return onLoaded(nullptr, problem);
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<RewardedAd> ad(
        new RewardedAd(adUnitId, AdsSimulation::Current().NextResponseId(AdFormat::Rewarded)));
    onLoaded(ad, std::nullopt);
  });
}

}  // namespace engine::platform::ads
