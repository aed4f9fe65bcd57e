// The coordinator: consent decides whether the SDK starts, child-directed requests, one
// coordinator per run, the interstitial pacing and the banner size setting.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "app/ads/AdsSettings.h"
#include "app/ads/BannerAdViewer.h"
#include "app/ads/InterstitialAdViewer.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

using namespace ads_test;
using VedeZerEdodoz::Scripts::AdLoadState;
using VedeZerEdodoz::Scripts::AdsSettings;
using VedeZerEdodoz::Scripts::BannerAdSizeEnum;
using VedeZerEdodoz::Scripts::BannerAdViewer;
using VedeZerEdodoz::Scripts::InterstitialAdViewer;

// Runs the start-up once per consent outcome. The simulation's switches are set before the
// coordinator is created, because its start-up reads them. The two cases with a required form
// differ only in the form error, so that error alone decides whether the SDK starts.
TEST_F(AdsFixture, ConsentDecidesWhetherTheSdkStarts) {
  struct Case {
    const char* name;
    std::function<void(ads::SimulationSwitches&)> arrange;
    bool starts;
    const char* logged;
  };
  std::vector<Case> cases = {
      {"no consent law here", [](auto&) {}, true, nullptr},
      {"consent form answered", [](auto& s) { s.consentRequirement = ads::ConsentStatus::Required; }, true,
       nullptr},
      {"consent update refused",
       [](auto& s) { s.consentUpdateError = ads::errors::Internal("consent server refused"); }, false,
       "consent server refused"},
      {"consent form broken",
       [](auto& s) {
         s.consentRequirement = ads::ConsentStatus::Required;
         s.consentFormError = ads::errors::Internal("form cannot load");
       },
       false, "form cannot load"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestWorld world;  // a fresh run, with a fresh SDK
    // Fetched again for each case, since the fixture's own reference was bound before this case's
    // world existed.
    auto& runSim = ads::AdsSimulation::Current();
    c.arrange(runSim.switches());
    auto* handler = engine::GameObject::Create("AdsHandler")->AddComponent<AdsHandler>();
    handler->hasInterstitialAds = true;
    // Twenty frames of a quarter second: time for consent, SDK start and the first interstitial
    // load, which waits 2 s. A shorter run could report no load even where one is due.
    world.StepSeconds(5, kFrame);
    EXPECT_EQ(runSim.sdkInitialized(), c.starts);
    EXPECT_EQ(AdsHandler::IsInitialized(), c.starts);
    // The viewer waits for the SDK; without it no ad is ever asked for.
    EXPECT_EQ(runSim.LoadCount(ads::AdFormat::Interstitial) > 0, c.starts);
    if (c.starts) {
      // Stops the test before the next line reads through an empty value.
      ASSERT_TRUE(runSim.configurationAtInitialize());
      EXPECT_EQ(runSim.configurationAtInitialize()->tagForChildDirectedTreatment,
                ads::TagForChildDirectedTreatment::True);
      EXPECT_TRUE(world.log().Contains("Adapter: SimulatedAdapter is initialized."));
    }
    if (c.logged) {
      EXPECT_TRUE(world.log().Contains(c.logged));
    }
    // Outside the branch above because consent is asked for in each case, also when the SDK then
    // stays off.
    ASSERT_TRUE(runSim.lastConsentParameters());
    EXPECT_FALSE(runSim.lastConsentParameters()->tagForUnderAgeOfConsent);
  }
}

// An adapter that is not ready is only logged; the coordinator still counts as initialized. No ad
// format is needed for this, so both are off.
TEST_F(AdsFixture, AdaptersThatAreNotReadyAreReported) {
  sim.switches().adapters = {{"Slow", {ads::AdapterState::NotReady, "", 0}}};
  MakeCoordinator(false, false);
  Seconds(1);
  EXPECT_TRUE(tw.log().Contains("Adapter: Slow not ready."));
  EXPECT_TRUE(AdsHandler::IsInitialized());
}

TEST_F(AdsFixture, ReopeningTheFirstSceneKeepsOneCoordinatorAndOneSetOfViewers) {
  auto& world = tw.world();
  world.RegisterScene(0, "Startup", [](engine::Scene&) {
    auto* handler = engine::GameObject::Create("AdsHandler")->AddComponent<AdsHandler>();
    handler->hasBannerAds = true;
    handler->hasInterstitialAds = true;
  });
  world.RegisterScene(1, "Selection", [](engine::Scene&) { engine::GameObject::Create("Home"); });
  // Scene 0 opens three times and creates a coordinator each time. The counts below show that only
  // one remains with its viewers, and that the extra ones neither ask for consent again nor leave
  // a second banner behind.
  for (int scene : {0, 1, 0, 1, 0}) {
    world.LoadSceneAsync(scene);
    Seconds(3);
  }
  EXPECT_EQ(world.FindObjectsOfType<AdsHandler>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<BannerAdViewer>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<InterstitialAdViewer>().size(), 1u);
  EXPECT_EQ(sim.consentUpdateCount(), 1);
  EXPECT_EQ(sim.LiveBanners().size(), 1u);
  ASSERT_TRUE(AdsHandler::Instance());
  EXPECT_TRUE(AdsHandler::Instance()->isReady());
}

TEST_F(AdsFixture, InterstitialsArePacedNinetySecondsApart) {
  // The simulated ad closes by itself after a second, so the test needs no tap to go on to the
  // reload.
  sim.switches().autoCloseSeconds = 1;
  auto* handler = MakeCoordinator(false, true);
  Seconds(4);  // SDK up, first load 2 s later, filled 0.5 s after that
  auto* viewer = handler->interstitialAdViewer();
  ASSERT_TRUE(viewer);
  ASSERT_EQ(viewer->adLoadState, AdLoadState::Loaded);

  handler->ShowInterstitialAd();  // the first one is never held back, however early
  // No frame is stepped between the show and this reading, so it is the exact time the viewer
  // should have stored.
  double firstShown = Now();
  EXPECT_EQ(tw.log().Count("Showing interstitial ad."), 1);
  EXPECT_FLOAT_EQ(viewer->LastInterstitialShownTime, static_cast<float>(firstShown));

  Seconds(10);  // closed after 1 s, reloaded 5 s later
  EXPECT_TRUE(tw.log().Contains("Interstitial Ad full screen content closed."));
  EXPECT_EQ(viewer->adLoadState, AdLoadState::Loaded);

  // Together with the 10 s above this makes 89 s since the first ad, one short of the limit.
  // Quarter seconds are exact in binary, so the sums do not drift across it.
  Seconds(89 - 10);
  handler->ShowInterstitialAd();
  EXPECT_TRUE(tw.log().Contains(
      "Interstitial Ad is NOT shown as time passed since last ad is only 89 secs < 90 secs"));
  EXPECT_EQ(tw.log().Count("Showing interstitial ad."), 1);
  EXPECT_EQ(viewer->adLoadState, AdLoadState::Loaded);  // a refusal is not remembered

  // Exactly 90 s after the first ad, which shows that the limit itself is enough. The refused
  // request at 89 s did not restart the count.
  Seconds(1);
  handler->ShowInterstitialAd();
  EXPECT_EQ(tw.log().Count("Showing interstitial ad."), 2);
  Seconds(0.25f);
  EXPECT_TRUE(sim.showingAd());
}

// Two requests come too early, one before start-up and one during the wait for the first load.
// They are told apart by the log: the first leaves no trace, the second says the ad is not ready.
TEST_F(AdsFixture, ShowRequestsWhileLoadingOrUnloadedAreNotQueued) {
  auto* handler = MakeCoordinator(false, true);
  handler->ShowInterstitialAd();  // before start-up has finished: nothing at all
  EXPECT_FALSE(tw.log().Contains("Inside ShowInterstitialAd"));
  Seconds(1);  // loading (the first load waits 2 s)
  handler->ShowInterstitialAd();
  EXPECT_TRUE(tw.log().Contains("Interstitial ad is not ready yet."));
  // Six seconds in all, well past the first load at about 2 s, so an ad is there to show. A
  // request that had been queued would have put it on screen by now.
  Seconds(5);
  EXPECT_FALSE(sim.showingAd());  // the refused request did not come back later
}

// The size is worked out from the public fields on each call, so the test changes them one by one
// without stepping a frame.
TEST_F(AdsFixture, BannerSizeSetting) {
  auto* handler = MakeCoordinator(false, false);
  handler->bannerAdSize = BannerAdSizeEnum::AdaptiveBanner;
  EXPECT_EQ(handler->BannerAdSize().width, ads::AdSize::kFullWidth);
  EXPECT_TRUE(handler->BannerAdSize().adaptive);
  handler->bannerAdCustomWidth = true;
  handler->bannerAdWidth = 400;
  EXPECT_EQ(handler->BannerAdSize().width, 400);
  // The custom width of 400 is still switched on here, so this also shows that it applies to the
  // adaptive banner and not to this fixed size.
  handler->bannerAdSize = BannerAdSizeEnum::MediumRectangle;
  EXPECT_EQ(handler->BannerAdSize(), ads::AdSize::MediumRectangle());
  // The cast forces in a value the coordinator has no size for; it falls back to the standard
  // banner and logs it.
  handler->bannerAdSize = static_cast<BannerAdSizeEnum>(3);
  EXPECT_EQ(handler->BannerAdSize(), ads::AdSize::Banner());
  EXPECT_TRUE(tw.log().Contains("Ad Size Not Proper"));
}

TEST_F(AdsFixture, UnitIdsFollowTheTestSwitches) {
  auto* handler = MakeCoordinator(false, false);
  // Only the banner's test switch is turned off. The interstitial therefore keeps the test unit
  // although the settings name one for it.
  handler->Apply(AdsSettings::FromJson(
      R"({"useBannerTestId": false, "bannerADUnitId": "app/banner", "interstitialADUnitId": "app/inter",
          "TimeBetweenInterstitialAdInSecs": "soon", "bannerAdSize": "LeaderBoard"})"));
  EXPECT_EQ(handler->BannerADUnitId(), "app/banner");
  EXPECT_EQ(handler->InterstitialADUnitId(), ads::TestUnits::kInterstitial);
  EXPECT_EQ(handler->bannerAdSize, BannerAdSizeEnum::LeaderBoard);
  EXPECT_EQ(handler->TimeBetweenInterstitialAdInSecs, 90);  // a wrong value keeps the default
  EXPECT_TRUE(tw.log().Contains("\"TimeBetweenInterstitialAdInSecs\" is not a number"));
  // The coordinator was made with both formats off and the settings mention neither, so these
  // values come from Apply filling in defaults.
  EXPECT_TRUE(handler->hasBannerAds && handler->hasInterstitialAds);  // the shipped defaults
}
