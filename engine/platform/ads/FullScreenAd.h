#pragma once
// What interstitial and rewarded ads share: a creative that covers the screen until the
// user closes it. Each loaded ad shows once; events come on a later frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdFormat.h"
#include "engine/platform/ads/AdValue.h"
#include "engine/platform/ads/ResponseInfo.h"
#include "engine/platform/ads/Reward.h"

namespace engine::platform::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdFormat format() const { return _format; }
  const std::string& adUnitId() const { return _adUnitId; }
  ResponseInfo GetResponseInfo() const { return _response; }
  // Loaded, not shown yet and not destroyed.
  bool CanShowAd() const { return !_shown && !_destroyed; }
  bool isShowing() const { return _showing; }
  bool isDestroyed() const { return _destroyed; }
  // Forgets the ad; a showing creative disappears without a closed event.
  void Destroy();

  // The user taps the creative (clicked) or its close button (closed). Close is false
  // when the ad is not showing.
  void SimulateClick();
  bool Close();

  Event<const AdValue&> OnAdPaid;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdClicked;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<const AdError&> OnAdFullScreenContentFailed;

 protected:
  FullScreenAd(AdFormat format, std::string adUnitId, std::string responseId);
  using LoadAnswer = std::function<void(const std::optional<AdError>& problem)>;
  // Records the request and answers it after the stand-in's load delay.
  static void ScheduleLoad(AdFormat format, const std::string& adUnitId, LoadAnswer answer);
  // Shows the creative; onReward (rewarded ads) runs just before the closed event.
  void Present(std::function<void(const Reward&)> onReward);

 private:
  void Fail(AdError error);
  void PostEvent(float delay, std::function<void(FullScreenAd&)> event);

  AdFormat _format;
  std::string _adUnitId;
  ResponseInfo _response;
  bool _shown = false;
  bool _showing = false;
  bool _destroyed = false;
  std::function<void(const Reward&)> _onReward;
};

}  // namespace engine::platform::ads
