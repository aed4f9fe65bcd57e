/*
 * Checks EvaluateEase from several sides: end points and clamping, spot values, the effect of
 * EaseShape, direction of travel over a fine sweep, and the symmetry between in, out and in-out
 * variants. A new enum value enters the first suite through kEaseCount, while the tables and lists
 * further down name their curves one by one and have to be extended by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/ease/Ease.h"

namespace engine {
namespace {

// The parameter is a plain int because testing::Range counts by adding a step; ease() casts it
// back, so the enumerators have to run from 0 without gaps.
class EveryEase : public ::testing::TestWithParam<int> {
 protected:
  Ease ease() const { return static_cast<Ease>(GetParam()); }
};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
  EXPECT_FLOAT_EQ(EvaluateEase(ease(), 0.0f), 0.0f) << EaseName(ease());
  EXPECT_FLOAT_EQ(EvaluateEase(ease(), 1.0f), 1.0f) << EaseName(ease());
}

// Unclamped, a square curve would give 0.25 at -0.5 and 2.25 at 1.5 instead of resting at its
// ends.
TEST_P(EveryEase, ClampsTimeOutsideZeroToOne) {
  EXPECT_FLOAT_EQ(EvaluateEase(ease(), -0.5f), 0.0f) << EaseName(ease());
  EXPECT_FLOAT_EQ(EvaluateEase(ease(), 1.5f), 1.0f) << EaseName(ease());
}

// Range leaves out its end, so the last case is kEaseCount - 1. The lambda's result goes into the
// test name, which gtest requires to be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::Range(0, kEaseCount), [](const auto& info) {
  return std::string(EaseName(static_cast<Ease>(info.param)));
});

struct KnownValue {
  Ease ease;
  float t, expected;
};
// gtest finds this by argument-dependent lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const KnownValue& k, std::ostream* os) { *os << EaseName(k.ease) << "(" << k.t << ")"; }

class KnownValues : public ::testing::TestWithParam<KnownValue> {};

TEST_P(KnownValues, MatchThePublishedCurves) {
  const KnownValue& k = GetParam();
  EXPECT_NEAR(EvaluateEase(k.ease, k.t), k.expected, 1e-5f) << EaseName(k.ease) << " at " << k.t;
}

INSTANTIATE_TEST_SUITE_P(
    Ease, KnownValues,
    ::testing::Values(
        KnownValue{Ease::Linear, 0.3f, 0.3f}, KnownValue{Ease::InQuad, 0.5f, 0.25f},
        KnownValue{Ease::OutQuad, 0.5f, 0.75f}, KnownValue{Ease::InOutCubic, 0.25f, 0.0625f},
        KnownValue{Ease::InOutQuart, 0.75f, 0.96875f}, KnownValue{Ease::OutQuint, 0.5f, 0.96875f},
        KnownValue{Ease::InSine, 0.5f, 0.2928932f}, KnownValue{Ease::InOutSine, 0.5f, 0.5f},
        KnownValue{Ease::InExpo, 0.5f, 0.03125f}, KnownValue{Ease::InOutExpo, 0.5f, 0.5f},
        KnownValue{Ease::InCirc, 0.5f, 0.1339746f}, KnownValue{Ease::InBack, 0.5f, -0.0876975f},
        KnownValue{Ease::OutBounce, 0.5f, 0.765625f}, KnownValue{Ease::OutBounce, 0.2f, 0.3025f},
        KnownValue{Ease::InOutBack, 0.25f, -0.0996818f}, KnownValue{Ease::OutElastic, 0.5f, 1.015625f},
        KnownValue{Ease::InOutElastic, 0.25f, 0.0119694f}));

TEST(EaseShape, OvershootShapesTheBackEases) {
  EaseShape none;
  none.overshoot = 0.0f;  // with no pull-back, in-back is a plain cubic
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, none), 0.125f, 1e-6f);
  EaseShape strong;
  strong.overshoot = 3.0f;
  // In-back is t^2 * ((s + 1) * t - s), so at 0.3 an overshoot s of 3 gives -0.162, deeper than
  // the default; out-back mirrors this above 1.
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, strong), EvaluateEase(Ease::InBack, 0.3f));
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, strong), EvaluateEase(Ease::OutBack, 0.7f));
}

TEST(EaseShape, AmplitudeAndPeriodShapeTheElasticEases) {
  EaseShape wide;
  wide.amplitude = 2.0f;
  // Amplitude 2 shifts the phase: the sine is -0.5 here, so 1 + 2 * 2^-5 * -0.5 = 0.96875, while
  // the default shape gives 1.015625.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, wide), 0.96875f, 1e-5f);
  EaseShape slow;
  slow.period = 0.6f;
  // The longer period also puts the sine at -0.5, but with amplitude 1: 1 - 0.5 / 32 = 0.984375.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, slow), 0.984375f, 1e-5f);
  EaseShape small;
  small.amplitude = 0.25f;  // an amplitude below the distance cannot reach the end; it acts as 1
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 0.5f, small), EvaluateEase(Ease::OutElastic, 0.5f));
}

TEST(EaseShape, OnlyBackAndElasticReadTheShape) {
  EaseShape odd{5.0f, 3.0f, 0.9f};
  for (Ease e : {Ease::OutQuad, Ease::InOutSine, Ease::OutBounce, Ease::InCirc})
    EXPECT_FLOAT_EQ(EvaluateEase(e, 0.4f, odd), EvaluateEase(e, 0.4f)) << EaseName(e);
}

TEST(EaseMonotonic, SmoothEasesNeverStepBackwards) {
  const Ease smooth[] = {
      Ease::Linear,     Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,  Ease::OutQuad,
      Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
      Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,  Ease::OutExpo,
      Ease::InOutExpo,  Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc};
  for (Ease e : smooth) {
    float previous = EvaluateEase(e, 0.0f);
    for (int i = 1; i <= 1000; ++i) {
      float v = EvaluateEase(e, i / 1000.0f);
      // ASSERT ends the whole test at the first backward step, so one broken curve does not print
      // hundreds of failures. There is no tolerance, but flat stretches pass.
      ASSERT_GE(v, previous) << EaseName(e) << " at " << i / 1000.0f;
      previous = v;
    }
  }
}

TEST(EaseMonotonic, BackElasticAndBounceLeaveTheRangeOrTurnBack) {
  auto extremes = [](Ease e) {
    float lo = 1, hi = 0;
    bool turnsBack = false;
    float previous = 0;
    for (int i = 0; i <= 1000; ++i) {
      float v = EvaluateEase(e, i / 1000.0f);
      lo = std::min(lo, v), hi = std::max(hi, v);
      // The slack keeps float rounding from counting as a turn.
      if (v < previous - 1e-6f) turnsBack = true;
      previous = v;
    }
    return std::tuple{lo, hi, turnsBack};
  };
  EXPECT_LT(std::get<0>(extremes(Ease::InBack)), -0.09f);  // the classic ~10 % pull-back
  EXPECT_GT(std::get<1>(extremes(Ease::OutBack)), 1.09f);
  EXPECT_LT(std::get<0>(extremes(Ease::InOutBack)), 0.0f);
  EXPECT_GT(std::get<1>(extremes(Ease::InOutBack)), 1.0f);
  EXPECT_GT(std::get<1>(extremes(Ease::OutElastic)), 1.0f);
  EXPECT_LT(std::get<0>(extremes(Ease::InElastic)), 0.0f);
  for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
    auto [lo, hi, turnsBack] = extremes(e);
    EXPECT_GE(lo, 0.0f) << EaseName(e);  // bounces rebound but stay inside the range
    EXPECT_LE(hi, 1.0f) << EaseName(e);
    EXPECT_TRUE(turnsBack) << EaseName(e);
  }
}

// Out is in played backwards, and in-out is in at double speed for its first half. A typo
// in any one formula breaks one of these.
struct Family {
  Ease in, out, inOut;
  bool inOutJoinsHalves;  // back and elastic reshape their in-out variant
};
void PrintTo(const Family& f, std::ostream* os) { *os << EaseName(f.in) << " family"; }

class EaseFamilies : public ::testing::TestWithParam<Family> {};

TEST_P(EaseFamilies, OutMirrorsInAndInOutJoinsTheHalves) {
  const Family& f = GetParam();
  for (int i = 0; i <= 20; ++i) {
    float t = i / 20.0f;
    EXPECT_NEAR(EvaluateEase(f.out, t), 1.0f - EvaluateEase(f.in, 1.0f - t), 2e-5f)
        << EaseName(f.out) << " " << t;
    // Back and elastic still get the mirror check above. Their in-out curves are not joined
    // halves: half of InBack at 0.5 is about -0.044, but the table expects -0.0996818 for
    // InOutBack at 0.25.
    if (!f.inOutJoinsHalves) continue;
    // For quad, t = 0.25 gives InQuad(0.5) / 2 = 0.125 and t = 0.75 gives 0.5 + OutQuad(0.5) / 2 =
    // 0.875. The midpoint takes the second branch.
    float expected = t < 0.5f ? EvaluateEase(f.in, 2 * t) / 2 : 0.5f + EvaluateEase(f.out, 2 * t - 1) / 2;
    EXPECT_NEAR(EvaluateEase(f.inOut, t), expected, 2e-5f) << EaseName(f.inOut) << " " << t;
  }
}

// Each test is named after its in variant with the first two characters cut off, which turns a
// name such as InSine into Sine.
INSTANTIATE_TEST_SUITE_P(Ease, EaseFamilies,
                         ::testing::Values(Family{Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
                                           Family{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
                                           Family{Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
                                           Family{Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
                                           Family{Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
                                           Family{Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
                                           Family{Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
                                           Family{Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
                                           Family{Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
                                           Family{Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
                                                  false}),
                         [](const auto& info) { return std::string(EaseName(info.param.in)).substr(2); });

}  // namespace
}  // namespace engine
