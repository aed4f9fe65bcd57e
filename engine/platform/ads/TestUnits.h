#pragma once
// The stand-in's published test units: loading one always serves a labelled test
// creative, so development builds never show (or earn from) real ads.
namespace engine::platform::ads::TestUnits {

inline constexpr const char* kBanner = "sim-test-unit/banner";
inline constexpr const char* kInterstitial = "sim-test-unit/interstitial";
inline constexpr const char* kRewarded = "sim-test-unit/rewarded";

}  // namespace engine::platform::ads::TestUnits
