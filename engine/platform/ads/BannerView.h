#pragma once
// A banner: a strip anchored to an edge of the screen that loads, shows and hides one
// creative at a time. Events come on a later frame (see AdsSimulation.h).
//
//   auto banner = BannerView::Create(TestUnits::kBanner, AdSize::Banner(), AdPosition::Bottom);
//   banner->OnBannerAdLoaded.Add([] { ... });
//   banner->LoadAd({});
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdPosition.h"
#include "engine/platform/ads/AdRequest.h"
#include "engine/platform/ads/AdSize.h"
#include "engine/platform/ads/AdValue.h"
#include "engine/platform/ads/ResponseInfo.h"

namespace engine::platform::ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // A new view is visible, as SDK banners are, until Hide().
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  // The view stops for good: no more events, nothing on screen.
  void Destroy();
  // The user taps the creative: clicked and opened now, closed a moment later.
  void SimulateClick();

  float GetWidthInPixels() const;
  float GetHeightInPixels() const;
  // Screen pixels the strip covers (origin bottom left).
  Rect ScreenRect() const;
  ResponseInfo GetResponseInfo() const { return _response; }

  const std::string& adUnitId() const { return _adUnitId; }
  const AdSize& size() const { return _size; }
  AdPosition position() const { return _position; }
  bool isVisible() const { return _visible && !_destroyed; }
  bool isLoaded() const { return _loaded; }
  bool isDestroyed() const { return _destroyed; }

  Event<> OnBannerAdLoaded;
  Event<const AdError&> OnBannerAdLoadFailed;
  Event<const AdValue&> OnAdPaid;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdClicked;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;

 private:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  void Deliver(bool success, const AdError& error);
  void RecordImpressionIfSeen();

  std::string _adUnitId;
  AdSize _size;
  AdPosition _position;
  bool _visible = true;
  bool _loaded = false;
  bool _destroyed = false;
  bool _impressionRecorded = false;
  ResponseInfo _response;
};

}  // namespace engine::platform::ads
