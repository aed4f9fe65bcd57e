// The viewers' reload behaviour: the escalating retry schedule of both full-screen viewers
// and the banner's unlimited 10 s and 30 s rebuilds.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "app/ads/BannerAdViewer.h"
#include "app/ads/InterstitialAdViewer.h"
#include "app/ads/RewardedAdViewer.h"

using namespace ads_test;
using VedeZerEdodoz::Modules::Ads::RewardedAdViewer;
using VedeZerEdodoz::Scripts::AdLoadState;

namespace {

// Each test sets the failure and delay switches of the simulated ad SDK, builds a coordinator,
// runs simulated time forward and then reads back what was recorded: load times, log lines and
// viewer state. Waits are not measured directly. They are the differences between successive load
// times, compared within the tolerance below. Switches must be set before the coordinator is made,
// because its first load already obeys them. The fixture's world, simulation and network are
// shared by the steps of a test, so counts and log lines accumulate through it.
constexpr double kTolerance = 0.6;  // two quarter-second frames: the answer and the resume

// The size check comes first because the loop indexes both vectors by the same i. A failed ASSERT
// leaves only this helper, so the calling test carries on with its remaining checks.
void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& expected) {
  ASSERT_EQ(gaps.size(), expected.size());
  for (std::size_t i = 0; i < gaps.size(); ++i)
    EXPECT_NEAR(gaps[i], expected[i], kTolerance) << "wait after failure " << (i + 1);
}

}  // namespace

TEST_F(AdsFixture, InterstitialRetriesOnTheEscalatingScheduleThenStops) {
  sim.switches().failInterstitialLoads = true;
  // With no load delay, the gap between two loads is almost purely the retry wait, and the frames
  // needed to deliver the failure fit in kTolerance.
  sim.switches().loadDelaySeconds = 0;
  auto* handler = MakeCoordinator(false, true);
  // The run has to outlast the whole schedule: twenty-one loads give twenty gaps, and a shorter
  // run would compare an incomplete list.
  Seconds(1500);
  auto times = LoadTimes(ads::AdFormat::Interstitial);
  ASSERT_EQ(times.size(), 21u);  // the first load and twenty retries
  ExpectGaps(Gaps(times), RetrySchedule());
  EXPECT_TRUE(tw.log().Contains(
      "Ad Failed Retry Delay is increased to 20 secs as ad has failed consequently 6 times"));
  EXPECT_TRUE(tw.log().Contains(
      "Ad Failed Retry Delay is increased to 160 secs as ad has failed consequently 20 times"));
  EXPECT_TRUE(tw.log().Contains(
      "Ad has failed 21 times. Ad Failed Retry Delay is set to -999f so that it will never be called again"));
  // Ten more minutes is well beyond the longest logged delay of 160 s, so a retry still pending
  // would show up as a 22nd load.
  Seconds(600);
  EXPECT_EQ(LoadTimes(ads::AdFormat::Interstitial).size(), 21u);
  EXPECT_EQ(handler->interstitialAdViewer()->adLoadState, AdLoadState::Failed);

  // A show request after the retries have ended starts a plain load (2 s later).
  handler->ShowInterstitialAd();
  EXPECT_TRUE(tw.log().Contains("Interstitial ad is not loaded yet. Loading Now!!"));
  // Half a second of slack on top of the 2 s delay lets the load start, while leaving no room for
  // another retry to raise the count to 23.
  Seconds(2.5f);
  EXPECT_EQ(LoadTimes(ads::AdFormat::Interstitial).size(), 22u);
}

TEST_F(AdsFixture, RewardedRetriesOnTheSameScheduleThenStops) {
  sim.switches().failRewardedLoads = true;
  sim.switches().loadDelaySeconds = 0;
  MakeCoordinator(false, false);
  // The rewarded viewer is put on an object of its own instead of being fetched from the
  // coordinator, which is still made first.
  auto* viewer = engine::GameObject::Create("Rewarded")->AddComponent<RewardedAdViewer>();
  Seconds(1500);
  auto times = LoadTimes(ads::AdFormat::Rewarded);
  ASSERT_EQ(times.size(), 21u);
  ExpectGaps(Gaps(times), RetrySchedule());
  EXPECT_TRUE(tw.log().Contains(
      "Reward Ad Failed Retry Delay is increased to 20 secs as ad has failed consequently 6 times"));
  EXPECT_TRUE(
      tw.log().Contains("Reward Ad has failed 21 times. Ad Failed Retry Delay is set to -999f so that it "
                        "will never be called again"));
  Seconds(600);
  EXPECT_EQ(LoadTimes(ads::AdFormat::Rewarded).size(), 21u);

  EXPECT_FALSE(viewer->ShowRewardedAd());
  EXPECT_TRUE(tw.log().Contains("Rewarded ad is not loaded yet. Loading Now!!"));
  Seconds(0.5f);
  EXPECT_EQ(LoadTimes(ads::AdFormat::Rewarded).size(), 22u);  // at once, not 2 s later
}

TEST_F(AdsFixture, RewardedAdGrantsItsRewardAndReloadsAtOnce) {
  // A negative auto-close time keeps the ad open until the test closes it, so the moments before
  // and after closing can be checked separately.
  sim.switches().autoCloseSeconds = -1;
  MakeCoordinator(false, false);
  auto* viewer = engine::GameObject::Create("Rewarded")->AddComponent<RewardedAdViewer>();
  int rewards = 0;
  // Counting calls rather than setting a flag means that a reward granted twice would fail the
  // test too.
  viewer->OnRewardEarned.Add([&] { ++rewards; });
  Seconds(2);
  ASSERT_TRUE(viewer->IsAdLoaded());
  EXPECT_TRUE(viewer->ShowRewardedAd());
  Seconds(0.5f);
  EXPECT_EQ(rewards, 0);  // watching
  sim.CloseFullScreenAd();
  Seconds(0.25f);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(tw.log().Contains("User has earned the reward. Reward type : coins Reward amount : 10"));
  // A quarter of a second after closing, the next load is already under way, so it did not wait
  // for a retry delay or for another show request.
  EXPECT_EQ(viewer->adLoadState, AdLoadState::Loading);
  Seconds(1);
  EXPECT_TRUE(viewer->IsAdLoaded());
}

TEST_F(AdsFixture, BannerIsRebuiltTenSecondsAfterEveryFailureWithoutLimit) {
  sim.switches().failBannerLoads = true;
  sim.switches().loadDelaySeconds = 0;
  MakeCoordinator(true, false);
  Seconds(300);
  auto gaps = Gaps(LoadTimes(ads::AdFormat::Banner));
  // In 300 s, waits of about 10 s give some 29 gaps. The lower bound of 25 leaves room for the
  // extra frames in each cycle.
  ASSERT_GE(gaps.size(), 25u);  // past the full-screen viewers' limit of twenty retries
  for (double gap : gaps) EXPECT_NEAR(gap, 10.0, kTolerance);
  EXPECT_LE(sim.LiveBanners().size(), 1u);  // each rebuild destroys the failed view
  EXPECT_TRUE(tw.log().Contains("Banner view failed to load an ad with error : "));
}

TEST_F(AdsFixture, BannerWithoutNetworkTriesAgainEveryThirtySeconds) {
  auto* handler = MakeCoordinator(true, false);
  Seconds(2);
  ASSERT_EQ(sim.LoadCount(ads::AdFormat::Banner), 1);
  network.SetReachable(false);
  // Taken before the load request, so that the >= below keeps a view built at this very moment and
  // drops the one built at start-up.
  double offline = tw.time();
  handler->LoadBannerAd();
  // A fifth attempt would fall at 120 s, so 100 s ends clear of both the fourth and the fifth.
  Seconds(100);
  EXPECT_EQ(sim.LoadCount(ads::AdFormat::Banner), 1);  // nothing reaches the SDK offline
  std::vector<double> built;
  for (const auto& line : tw.log().lines())
    if (line.text == "Creating banner view" && line.time >= offline) built.push_back(line.time);
  ASSERT_EQ(built.size(), 4u);  // at once, then 30, 60 and 90 s later
  for (double gap : Gaps(built)) EXPECT_NEAR(gap, 30.0, kTolerance);
  EXPECT_TRUE(tw.log().Contains("No Internet Connection"));

  network.SetReachable(true);
  // One second more than the retry interval catches the next attempt wherever the current wait
  // stands, and the successful load adds no further one.
  Seconds(31);
  EXPECT_EQ(sim.LoadCount(ads::AdFormat::Banner), 2);
}

TEST_F(AdsFixture, BannerShowsAtStartOnlyWhenAskedAndTheCoordinatorShowsAndHidesIt) {
  auto* handler = MakeCoordinator(true, false);
  Seconds(2);
  auto* viewer = handler->bannerAdViewer();
  ASSERT_TRUE(viewer && viewer->bannerView());
  EXPECT_TRUE(viewer->IsBannerAdLoaded);
  EXPECT_FALSE(viewer->bannerView()->isVisible());
  EXPECT_FALSE(handler->IsBannerAdShowing());
  handler->ShowBannerAd();
  EXPECT_TRUE(tw.log().Contains("++++++++Show banner ad is getting called ++++++++++"));
  EXPECT_TRUE(viewer->bannerView()->isVisible());
  EXPECT_TRUE(handler->IsBannerAdShowing());
  Seconds(0.5f);
  EXPECT_TRUE(tw.log().Contains("Banner view recorded an impression."));
  handler->HideBannerAd();
  EXPECT_FALSE(viewer->bannerView()->isVisible());
  // The size is still reported while the banner is hidden.
  EXPECT_GT(handler->BannerSize().y, 0);
}
