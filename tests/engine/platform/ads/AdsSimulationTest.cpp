// The advertising stand-in: answers come on later frames after the load delay, the
// switches make them fail, full-screen ads open, reward and close, and the consent
// service walks through its states.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/FakeReachability.h"
#include "engine/platform/Services.h"
#include "engine/platform/ads/AdsSimulation.h"
#include "engine/platform/ads/BannerView.h"
#include "engine/platform/ads/ConsentForm.h"
#include "engine/platform/ads/ConsentInformation.h"
#include "engine/platform/ads/InterstitialAd.h"
#include "engine/platform/ads/MobileAds.h"
#include "engine/platform/ads/RewardedAd.h"
#include "engine/platform/ads/TestUnits.h"

namespace ads = engine::platform::ads;
using engine::platform::FakeReachability;
using engine::platform::Services;

namespace {

// Time moves only when a test ticks the world, so delays are exact and need no real waiting. A
// fake network that starts out reachable is installed for each test, which keeps the real
// connection of the machine out of the results. TearDown removes it again.
struct AdsSimulationTest : ::testing::Test {
  engine::World world;
  ads::AdsSimulation& sim = ads::AdsSimulation::Current();
  const ads::SimulationSwitches defaults{};
  FakeReachability& network = Services::Install(std::make_unique<FakeReachability>(true));

  void TearDown() override { Services::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0f / 60.0f);
  }
  // Adding 0.5 rounds to the nearest frame, so a product that falls just below a whole number does
  // not lose one: 0.6 seconds is 36 frames at 60 per second.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

struct LoadOutcome {
  // Kept apart from the ad and the error, so a test can tell a callback that has not run from one
  // that delivered neither.
  bool answered = false;
  std::shared_ptr<ads::InterstitialAd> ad;
  std::optional<ads::AdError> error;
};

}  // namespace

TEST_F(AdsSimulationTest, LoadsAnswerOnALaterFrameAfterTheDelay) {
  LoadOutcome out;
  ads::InterstitialAd::Load(ads::TestUnits::kInterstitial, {}, [&](auto ad, const auto& error) {
    out = {true, ad, error};
  });
  EXPECT_FALSE(out.answered);  // never inside the call
  // 0.4 seconds is 24 frames and the next 0.2 adds 12, so the default delay must run out between
  // frame 24 and frame 36.
  Seconds(0.4f);
  EXPECT_FALSE(out.answered);
  Seconds(0.2f);
  ASSERT_TRUE(out.answered);
  ASSERT_TRUE(out.ad);
  EXPECT_FALSE(out.error);
  EXPECT_TRUE(out.ad->CanShowAd());
  EXPECT_EQ(sim.LoadCount(ads::AdFormat::Interstitial), 1);

  // Even without a delay the answer waits for the next frame, so callers can rely on the callback
  // not running inside Load.
  sim.switches().loadDelaySeconds = 0;
  LoadOutcome immediate;
  ads::InterstitialAd::Load(ads::TestUnits::kInterstitial, {}, [&](auto ad, const auto&) {
    immediate = {true, ad, {}};
  });
  EXPECT_FALSE(immediate.answered);
  Frames(1);
  EXPECT_TRUE(immediate.answered);
}

TEST_F(AdsSimulationTest, SwitchesMakeLoadsFailWithTheirReason) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string unit;
    int code;
  };
  std::vector<Case> cases = {
      {"no fill", [&] { sim.switches().failInterstitialLoads = true; }, ads::TestUnits::kInterstitial, 3},
      {"network switch", [&] { sim.switches().networkAvailable = false; }, ads::TestUnits::kInterstitial, 2},
      {"device offline", [&] { network.SetReachable(false); }, ads::TestUnits::kInterstitial, 2},
      {"empty unit", [] {}, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A case may change either the switches or the fake network, so both are put back before the
    // next one is arranged. Otherwise an earlier failure would hide the reason under test.
    sim.switches() = defaults;
    network.SetReachable(true);
    c.arrange();
    LoadOutcome out;
    ads::InterstitialAd::Load(c.unit, {}, [&](auto ad, const auto& error) { out = {true, ad, error}; });
    Seconds(0.6f);
    ASSERT_TRUE(out.answered);
    EXPECT_FALSE(out.ad);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->code, c.code);
  }
}

TEST_F(AdsSimulationTest, FullScreenAdsOpenRewardCloseAndShowOnce) {
  // A negative value turns automatic closing off, so the ad stays open until the test closes it.
  sim.switches().autoCloseSeconds = -1;
  std::shared_ptr<ads::RewardedAd> ad;
  ads::RewardedAd::Load(ads::TestUnits::kRewarded, {}, [&](auto loaded, const auto&) { ad = loaded; });
  Seconds(0.6f);
  ASSERT_TRUE(ad);
  std::vector<std::string> events;
  ad->OnAdFullScreenContentOpened.Add([&] { events.push_back("opened"); });
  ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
  ad->OnAdFullScreenContentFailed.Add(
      [&](const ads::AdError& e) { events.push_back("failed " + e.message); });
  ad->Show([&](const ads::Reward& r) { events.push_back("reward " + r.type); });
  // Show only asks for the ad to open. The opened event follows on the next frame.
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
  EXPECT_EQ(sim.showingAd(), ad);
  // Showing uses the ad up, so it cannot be shown again even while it is still on screen.
  EXPECT_FALSE(ad->CanShowAd());
  Seconds(3);
  EXPECT_EQ(events.size(), 1u);  // stays until the user closes it
  EXPECT_TRUE(sim.CloseFullScreenAd());
  // The showing ad is cleared at once, but its events wait for the next frame. The reward then
  // comes before the closed event, so game code can grant it before it resumes.
  EXPECT_FALSE(sim.showingAd());
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward coins", "closed"}));

  // A reward callback may be null. Showing a used ad reports through the failed event, one frame
  // later like the others.
  ad->Show(nullptr);
  Frames(1);
  EXPECT_EQ(events.back(), "failed The ad has already been shown.");
}

TEST_F(AdsSimulationTest, ShowFailureAndAutoClose) {
  std::shared_ptr<ads::InterstitialAd> first, second;
  ads::InterstitialAd::Load(ads::TestUnits::kInterstitial, {}, [&](auto ad, const auto&) { first = ad; });
  ads::InterstitialAd::Load(ads::TestUnits::kInterstitial, {}, [&](auto ad, const auto&) { second = ad; });
  Seconds(0.6f);
  ASSERT_TRUE(first && second);
  int failed = 0, closed = 0;
  first->OnAdFullScreenContentFailed.Add([&](const ads::AdError&) { ++failed; });
  second->OnAdFullScreenContentClosed.Add([&] { ++closed; });

  // Set after both ads have loaded, so it is the showing that fails and not the loading. The
  // failed ad never becomes the showing one, which leaves room for the second.
  sim.switches().failShows = true;
  first->Show();
  Frames(1);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(sim.showingAd());

  sim.switches().failShows = false;
  sim.switches().autoCloseSeconds = 2;
  second->Show();
  // 1.9 seconds is 114 frames and 0.2 more makes 126, so the closing at 2 seconds, or 120 frames,
  // falls between the two checks.
  Seconds(1.9f);
  EXPECT_EQ(closed, 0);
  Seconds(0.2f);
  EXPECT_EQ(closed, 1);
}

TEST_F(AdsSimulationTest, InitializationReportsAdaptersAndKeepsTheRequestConfiguration) {
  ads::RequestConfiguration config;
  config.tagForChildDirectedTreatment = ads::TagForChildDirectedTreatment::True;
  // Has to come before Initialize, because the simulation keeps the configuration that was in
  // force at that moment for the check at the end.
  ads::MobileAds::SetRequestConfiguration(config);
  sim.switches().adapters = {{"A", {ads::AdapterState::Ready, "", 1}},
                             {"B", {ads::AdapterState::NotReady, "", 1}}};
  std::optional<ads::InitializationStatus> status;
  ads::MobileAds::Initialize([&](const ads::InitializationStatus& s) { status = s; });
  EXPECT_FALSE(status);
  EXPECT_FALSE(sim.sdkInitialized());
  Frames(1);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->getAdapterStatusMap().size(), 2u);
  EXPECT_EQ(status->getAdapterStatusMap().at("B").initializationState, ads::AdapterState::NotReady);
  EXPECT_TRUE(sim.sdkInitialized());
  ASSERT_TRUE(sim.configurationAtInitialize());
  EXPECT_EQ(sim.configurationAtInitialize()->tagForChildDirectedTreatment,
            ads::TagForChildDirectedTreatment::True);
}

TEST_F(AdsSimulationTest, BannerLoadsCountsImpressionsOnlyWhenSeenAndStopsWhenDestroyed) {
  auto banner =
      ads::BannerView::Create(ads::TestUnits::kBanner, ads::AdSize::Banner(), ads::AdPosition::Bottom);
  int loaded = 0, impressions = 0, failed = 0;
  banner->OnBannerAdLoaded.Add([&] { ++loaded; });
  banner->OnAdImpressionRecorded.Add([&] { ++impressions; });
  banner->OnBannerAdLoadFailed.Add([&](const ads::AdError&) { ++failed; });
  // Hidden before loading, so the load completes while the banner is out of sight. That counts as
  // loaded but not as an impression, which is recorded on the first frame after Show.
  banner->Hide();
  banner->LoadAd({});
  Seconds(0.6f);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(impressions, 0);
  banner->Show();
  Frames(1);
  EXPECT_EQ(impressions, 1);
  // The bottom edge is at y = 0, so y grows upwards here.
  EXPECT_EQ(banner->ScreenRect().y, 0);  // anchored to the bottom edge

  sim.switches().failBannerLoads = true;
  banner->LoadAd({});
  // Destroyed while a load that is set to fail is still pending. If that load still answered,
  // failed would become 1 during the second that follows.
  banner->Destroy();
  Seconds(1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(sim.LiveBanners().empty());
}

TEST_F(AdsSimulationTest, ConsentWalksFromRequiredThroughTheFormToObtained) {
  sim.switches().consentRequirement = ads::ConsentStatus::Required;
  sim.switches().privacyOptionsRequirement = ads::PrivacyOptionsRequirementStatus::Required;
  // A negative value keeps the form open until DismissForm is called.
  sim.switches().formAutoDismissSeconds = -1;
  // The requirement stays unknown until an update has completed, even though the switch is already
  // set.
  EXPECT_EQ(ads::ConsentInformation::GetPrivacyOptionsRequirementStatus(),
            ads::PrivacyOptionsRequirementStatus::Unknown);
  // The outer optional tells whether the callback ran and the inner one holds its error, if there
  // was one. A set outer value with an empty inner one therefore means success.
  std::optional<std::optional<ads::AdError>> updated, dismissed;
  ads::ConsentInformation::Update({}, [&](const auto& e) { updated = e; });
  Frames(1);
  ASSERT_TRUE(updated);
  EXPECT_FALSE(*updated);
  // The update succeeded, but consent is required and not yet given, so ads stay blocked until the
  // form is dismissed.
  EXPECT_FALSE(ads::ConsentInformation::CanRequestAds());
  ads::ConsentForm::LoadAndShowConsentFormIfRequired([&](const auto& e) { dismissed = e; });
  Seconds(2);
  EXPECT_FALSE(dismissed);  // waits for the user
  EXPECT_EQ(sim.openForm(), ads::ConsentFormKind::Consent);
  EXPECT_TRUE(sim.DismissForm());
  // Dismissing the form is also answered on the next frame, and from then on consent counts as
  // obtained.
  Frames(1);
  ASSERT_TRUE(dismissed);
  EXPECT_TRUE(ads::ConsentInformation::CanRequestAds());
  EXPECT_EQ(ads::ConsentInformation::GetPrivacyOptionsRequirementStatus(),
            ads::PrivacyOptionsRequirementStatus::Required);
}

TEST_F(AdsSimulationTest, ConsentErrorsComeBackThroughTheCallbacks) {
  std::optional<std::optional<ads::AdError>> updated, privacy;
  sim.switches().consentUpdateError = ads::errors::Internal("Simulated consent failure");
  ads::ConsentInformation::Update({}, [&](const auto& e) { updated = e; });
  Frames(1);
  ASSERT_TRUE(updated && *updated);
  EXPECT_EQ((*updated)->message, "Simulated consent failure");
  // A failed update must not open the way for ads, since the consent status is still not known.
  EXPECT_FALSE(ads::ConsentInformation::CanRequestAds());

  // Clears the simulated error, so the second update succeeds and overwrites the earlier result.
  sim.switches() = defaults;
  ads::ConsentInformation::Update({}, [&](const auto& e) { updated = e; });
  Frames(1);
  EXPECT_TRUE(ads::ConsentInformation::CanRequestAds());  // not required here
  ads::ConsentForm::ShowPrivacyOptionsForm([&](const auto& e) { privacy = e; });
  Frames(1);
  // Both levels are tested: the callback ran, and it carried an error. A form that is not required
  // is refused through the callback, so a caller waiting for it still gets an answer.
  ASSERT_TRUE(privacy && *privacy);
  EXPECT_EQ((*privacy)->message, "Privacy options form is not required.");
}
