#pragma once
// The coordinator's settings as the build ships them: the "ads" object of settings.json
// (AppSettings::adsSettingsJson), field names as on the component, every field optional.
//
//   "ads": { "hasBannerAds": true, "bannerAdSize": "AdaptiveBanner", "bannerAdPosition": "Bottom",
//            "useInterstitialTestId": false, "interstitialADUnitId": "…", "TimeBetweenInterstitialAdInSecs":
//            120 }
#include <string>

#include "app/ads/BannerAdSizeEnum.h"
#include "engine/platform/ads/AdPosition.h"

namespace VedeZerEdodoz::Scripts {

struct AdsSettings {
  bool isChildDirected = true;
  bool hasBannerAds = true;
  bool ShowBannerAtStart = false;
  bool useBannerTestId = true;
  std::string bannerADUnitId;
  engine::platform::ads::AdPosition bannerAdPosition = engine::platform::ads::AdPosition::Bottom;
  BannerAdSizeEnum bannerAdSize = BannerAdSizeEnum::Banner;
  bool bannerAdCustomWidth = false;
  int bannerAdWidth = 0;
  bool hasInterstitialAds = true;
  bool useInterstitialTestId = true;
  std::string interstitialADUnitId;
  float TimeBetweenInterstitialAdInSecs = 90;

  // Reads the JSON over the shipped defaults above (both formats on, test units); a
  // broken document or a wrong field is logged and leaves the defaults.
  static AdsSettings FromJson(const std::string& json);
  // The settings of this build (AppSettings::Current().adsSettingsJson).
  static AdsSettings Shipped();
};

}  // namespace VedeZerEdodoz::Scripts
