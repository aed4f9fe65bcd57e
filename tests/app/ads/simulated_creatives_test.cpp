// The desktop creatives: the banner strip sits where the SDK put the banner, the
// full-screen card's close button closes the ad, and the consent form's button answers it.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "app/ads/InterstitialAdViewer.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"

using namespace ads_test;

namespace {
engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }

engine::Vec2 SizeOf(const std::string& path) {
  engine::GameObject* go = Find(path);
  if (!go) return {};
  return static_cast<engine::RectTransform&>(go->transform()).size();
}

// The part at `inner` is smaller than the one at `outer` in both directions, at most
// `fraction` of its area.
void ExpectInside(const std::string& inner, const std::string& outer, float fraction) {
  engine::Vec2 a = SizeOf(inner), b = SizeOf(outer);
  EXPECT_GT(a.x * a.y, 0) << inner;
  EXPECT_LT(a.x, b.x) << inner;
  EXPECT_LT(a.y, b.y) << inner;
  EXPECT_LE(a.x * a.y, fraction * b.x * b.y) << inner;
}
}  // namespace

TEST_F(AdsFixture, CreativesFollowTheStandInAndAnswerLikeAUser) {
  sim.switches().autoCloseSeconds = -1;
  sim.switches().consentRequirement = ads::ConsentStatus::Required;
  sim.switches().formAutoDismissSeconds = -1;
  auto* handler = MakeCoordinator(true, true);
  Seconds(1);
  engine::GameObject* form = Find("SimulatedAdCreatives/SimulatedConsentForm");
  ASSERT_TRUE(form);
  EXPECT_FALSE(AdsHandler::IsInitialized());  // waiting for the answer
  engine::GameObject* answer = Find("SimulatedAdCreatives/SimulatedConsentForm/Card/ContinueButton");
  ASSERT_TRUE(answer);
  // The card is a card, not the whole screen, and its button a part of the card.
  ExpectInside("SimulatedAdCreatives/SimulatedConsentForm/Card", "SimulatedAdCreatives/SimulatedConsentForm", 0.5f);
  ExpectInside("SimulatedAdCreatives/SimulatedConsentForm/Card/ContinueButton",
               "SimulatedAdCreatives/SimulatedConsentForm/Card", 0.5f);
  answer->GetComponent<engine::Button>()->Press();
  Seconds(4);
  EXPECT_FALSE(Find("SimulatedConsentForm"));
  ASSERT_TRUE(AdsHandler::IsInitialized());

  handler->ShowBannerAd();
  Seconds(0.25f);
  engine::GameObject* strip = Find("SimulatedAdCreatives/SimulatedBanner");
  ASSERT_TRUE(strip);
  auto* rt = static_cast<engine::RectTransform*>(&strip->transform());
  EXPECT_EQ(rt->anchoredPosition().y, 0);  // on the bottom edge of the screen
  EXPECT_FLOAT_EQ(rt->rect().height, handler->BannerSize().y);
  handler->HideBannerAd();
  Seconds(0.25f);
  EXPECT_FALSE(Find("SimulatedBanner"));

  handler->ShowInterstitialAd();
  Seconds(0.25f);
  engine::GameObject* close = Find("SimulatedAdCreatives/SimulatedFullScreenAd/Card/CloseButton");
  ASSERT_TRUE(close);
  ExpectInside("SimulatedAdCreatives/SimulatedFullScreenAd/Card", "SimulatedAdCreatives/SimulatedFullScreenAd", 0.9f);
  ExpectInside("SimulatedAdCreatives/SimulatedFullScreenAd/Card/CloseButton",
               "SimulatedAdCreatives/SimulatedFullScreenAd/Card", 0.3f);
  close->GetComponent<engine::Button>()->Press();
  Seconds(0.5f);
  EXPECT_TRUE(tw.log().Contains("Interstitial ad full screen content closed."));
  EXPECT_FALSE(Find("SimulatedFullScreenAd"));
}
