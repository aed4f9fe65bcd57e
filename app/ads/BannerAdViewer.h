#pragma once
// Keeps one banner loaded: waits for the SDK, builds the view, loads it and rebuilds it
// after every failure (10 s later) and whenever a load finds no network (30 s later),
// without limit. Put on the coordinator's persistent object by the coordinator.
#include <memory>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/platform/ads/BannerView.h"

namespace VedeZerEdodoz::Scripts {

class BannerAdViewer : public SingletonBehaviour<BannerAdViewer> {
 public:
  static constexpr float _retryDelayAfterError = 10.0f;  // seconds
  static constexpr float kNoNetworkRetryDelay = 30.0f;   // seconds

  bool IsShowing = false;
  bool IsBannerAdLoaded = false;

  void StartLoadingAndShowAd();
  void DestroyAndReload();
  void DestroyAd();
  void SetAdVisibility(bool value);

  const std::shared_ptr<engine::platform::ads::BannerView>& bannerView() const { return _bannerView; }
  std::string TypeName() const override { return "BannerAdViewer"; }

 protected:
  void OnDestroy() override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Routine WaitForSdkThenLoad(bool destroyFirst);
  void CreateBannerView();
  void LoadAd();
  void ListenToAdEvents();

  std::shared_ptr<engine::platform::ads::BannerView> _bannerView;
  const engine::platform::ads::BannerView* _listenedTo = nullptr;
  engine::RoutineHandle adLoadCoroutine;
};

}  // namespace VedeZerEdodoz::Scripts
