#pragma once
// A headless world with the advertising stand-in, the device online, and helpers to put a
// coordinator in the scene and read when the SDK was asked for ads. Frames are a quarter
// second, so game time stays exact (and a 90 s wait is 360 frames).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ads/AdsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeReachability.h"
#include "engine/platform/Services.h"
#include "engine/platform/ads/AdsSimulation.h"
#include "engine/testing/TestWorld.h"

namespace ads_test {

namespace ads = engine::platform::ads;
using VedeZerEdodoz::Scripts::AdsHandler;

struct AdsFixture : ::testing::Test {
  static constexpr float kFrame = 0.25f;

  engine::testing::TestWorld tw;
  ads::AdsSimulation& sim = ads::AdsSimulation::Current();
  engine::platform::FakeReachability& network =
      engine::platform::Services::Install(std::make_unique<engine::platform::FakeReachability>(true));

  void TearDown() override { engine::platform::Services::Reset(); }

  void Seconds(float s) { tw.StepSeconds(s, kFrame); }
  double Now() { return tw.clock().unscaledTime(); }

  AdsHandler* MakeCoordinator(bool banner, bool interstitial) {
    auto* handler = engine::GameObject::Create("AdsHandler")->AddComponent<AdsHandler>();
    handler->hasBannerAds = banner;
    handler->hasInterstitialAds = interstitial;
    return handler;
  }

  // Times at which the SDK was asked for an ad of this format.
  std::vector<double> LoadTimes(ads::AdFormat format) const {
    std::vector<double> times;
    for (const auto& r : sim.loads())
      if (r.format == format) times.push_back(r.time);
    return times;
  }
  static std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }
  // The waits after failures 1..20: ten seconds five times, then 20, 30, … 160.
  static std::vector<double> RetrySchedule() {
    std::vector<double> delays(5, 10.0);
    for (int n = 6; n <= 20; ++n) delays.push_back((n - 5) * 10.0 + 10.0);
    return delays;
  }
};

}  // namespace ads_test
