#pragma once
// Draws the desktop advertising stand-in's creatives over everything: the banner strip
// where the SDK placed it, a full-screen card with a close button for interstitial and
// rewarded ads, and the consent service's forms with a continue button. Each frame it
// follows what the stand-in has on screen, so nothing here decides anything; the buttons
// answer as a user would (close, tap the ad, continue).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ads/ConsentFormKind.h"

namespace engine::platform::ads {
class BannerView;
class FullScreenAd;
}  // namespace engine::platform::ads

namespace VedeZerEdodoz::Scripts {

class SimulatedAdCreatives : public engine::Component {
 public:
  static constexpr int kSortingOrder = 32000;  // above every canvas of the app

  // The overlay of the current world, made (persistent) on first use.
  static SimulatedAdCreatives* Ensure();

  std::string TypeName() const override { return "SimulatedAdCreatives"; }

 protected:
  void LateUpdate() override;

 private:
  struct Strip {
    std::weak_ptr<engine::platform::ads::BannerView> banner;
    engine::Ref<engine::GameObject> object;
  };
  void SyncBanners();
  void SyncFullScreen();
  void SyncForm();
  engine::GameObject* MakeStrip(const std::shared_ptr<engine::platform::ads::BannerView>& banner);
  engine::GameObject* MakeCard(const std::shared_ptr<engine::platform::ads::FullScreenAd>& ad);
  engine::GameObject* MakeForm(engine::platform::ads::ConsentFormKind kind);

  std::vector<Strip> _strips;
  std::weak_ptr<engine::platform::ads::FullScreenAd> _cardFor;
  engine::Ref<engine::GameObject> _card;
  std::optional<engine::platform::ads::ConsentFormKind> _formKind;
  engine::Ref<engine::GameObject> _form;
};

}  // namespace VedeZerEdodoz::Scripts
