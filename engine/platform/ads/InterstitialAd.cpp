/*
 * Loads an interstitial through ScheduleLoad and hands the caller either a new ad or the problem.
 */
#include "engine/platform/ads/InterstitialAd.h"

#include "engine/platform/ads/AdsSimulation.h"

namespace engine::platform::ads {

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
  ScheduleLoad(AdFormat::Interstitial, adUnitId, [adUnitId, onLoaded](const std::optional<AdError>& problem) {
    // With no callback nobody could take the ad, so none is built and no response id is drawn.
    if (!onLoaded) return;
    if (problem) return onLoaded(nullptr, problem);
    std::shared_ptr<InterstitialAd> ad(
        new InterstitialAd(adUnitId, AdsSimulation::Current().NextResponseId(AdFormat::Interstitial)));
    onLoaded(ad, std::nullopt);
  });
}

}  // namespace engine::platform::ads
