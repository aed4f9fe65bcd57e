#pragma once
// A full-screen ad shown between screens.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ads/AdRequest.h"
#include "engine/platform/ads/FullScreenAd.h"

namespace engine::platform::ads {

class InterstitialAd final : public FullScreenAd {
 public:
  // ad is null exactly when error is set.
  using LoadCallback =
      std::function<void(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error)>;

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  void Show() { Present(nullptr); }

 private:
  InterstitialAd(std::string adUnitId, std::string responseId)
      : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId), std::move(responseId)) {}
};

}  // namespace engine::platform::ads
