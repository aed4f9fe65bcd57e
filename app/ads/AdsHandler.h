#pragma once
// The single entry point for advertising. It lives on a persistent object of the first
// scene: it asks the consent service for the user's state (showing the consent form where
// needed), starts the SDK with child-directed requests, puts the banner and interstitial
// viewers on its own object and offers the show/hide/load calls the app makes.
// Interstitials are paced: after the first, another shows only when
// TimeBetweenInterstitialAdInSecs have passed since the last one.
#include <optional>
#include <string>

#include "app/ads/AdsSettings.h"
#include "app/ads/BannerAdSizeEnum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdPosition.h"
#include "engine/platform/ads/AdSize.h"
#include "engine/platform/ads/TestUnits.h"

namespace VedeZerEdodoz::Scripts {

class BannerAdViewer;
class InterstitialAdViewer;

class AdsHandler : public engine::Component {
 public:
  // --- settings (a new component's defaults; the scene applies the build's with Apply)
  bool isChildDirected = true;
  bool hasBannerAds = false;
  bool ShowBannerAtStart = false;
  bool useBannerTestId = true;
  std::string _bannerADUnitId;
  engine::platform::ads::AdPosition bannerAdPosition = engine::platform::ads::AdPosition::Bottom;
  BannerAdSizeEnum bannerAdSize = BannerAdSizeEnum::Banner;
  bool bannerAdCustomWidth = false;
  int bannerAdWidth = 0;  // SDK width units, for the adaptive banner
  bool hasInterstitialAds = false;
  bool useInterstitialTestId = true;
  std::string _interstitialADUnitId;
  float TimeBetweenInterstitialAdInSecs = 90;  // seconds

  static constexpr const char* _bannerAdTestUnitId = engine::platform::ads::TestUnits::kBanner;
  static constexpr const char* _interstitialAdTestUnitId = engine::platform::ads::TestUnits::kInterstitial;

  void Apply(const AdsSettings& settings);

  // --- state
  static AdsHandler* Instance();
  // True once the SDK has reported that its initialisation is complete.
  static bool IsInitialized();
  bool isReady() const { return _ready; }
  BannerAdViewer* bannerAdViewer() const { return _bannerAdViewer.Get(); }
  InterstitialAdViewer* interstitialAdViewer() const { return _interstitialAdViewer.Get(); }

  // --- derived values
  std::string BannerADUnitId() const;
  std::string InterstitialADUnitId() const;
  engine::platform::ads::AdSize BannerAdSize() const;
  // The current banner's size in pixels (zero without one).
  engine::Vec2 BannerSize() const;
  bool IsBannerAdShowing() const;
  // The height in screen pixels that the banner covers at the bottom of the screen now;
  // 0 without a coordinator or while no banner shows. Screens keep their controls above it.
  static float BannerStripPixels();

  // --- operations (the banner and interstitial ones do nothing before start-up is done
  // or with their format switched off)
  void ShowBannerAd();
  void HideBannerAd();
  void LoadBannerAd();
  void ShowInterstitialAd();
  void LoadInterstitialAd();
  // Any internet reachability; otherwise logs "No Internet Connection".
  static bool IsNetworkReachable();

  std::string TypeName() const override { return "AdsHandler"; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::uint64_t _interstitialListener = 0;  // on SceneHandler::OnInterstitialWanted
  void OnConsentInfoUpdated(const std::optional<engine::platform::ads::AdError>& error);
  void OnConsentFormDismissed(const std::optional<engine::platform::ads::AdError>& error);
  void InitializeMobileAds();
  static void UpdatePrivacyButton();

  engine::Ref<BannerAdViewer> _bannerAdViewer;
  engine::Ref<InterstitialAdViewer> _interstitialAdViewer;
  bool _ready = false;
};

}  // namespace VedeZerEdodoz::Scripts
