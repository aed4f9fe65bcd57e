/*
 * Checks the easing curves and their slopes. A table pairs each ease with its name, curve function
 * and slope function, and the parameterized tests run every row through the same properties:
 * lookup, end points, scaling, and slope against a numeric estimate. Separate tests pin down what
 * differs between curves, such as the enum's numbers, the inexact ends of the exponential family,
 * known values and the overshoot of the spring. The last test covers lookup with values outside
 * the enum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/util/easing/EasingFunction.h"
#include "engine/core/Log.h"

namespace Library {
namespace {

using E = EasingFunction;
using Curve = float (*)(float, float, float);

// Both namespaces name one class, so what is tested here holds for either spelling.
static_assert(std::is_same_v<Kavu::GameUtils::EasingFunction, Library::EasingFunction>);

// The function pointers take start, end and a position that normally runs from 0 to 1.
struct Row {
  E::Ease ease;
  const char* name;
  Curve curve, slope;
};
// GoogleTest finds this by argument type and prints the ease's name on failure instead of raw
// bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Builds a row from one identifier: ROW(EaseInQuad) yields the enum value, the text "EaseInQuad",
// E::EaseInQuad and E::EaseInQuadD. A slope function must therefore be named after its curve with
// a D added, or the table does not compile.
#define ROW(n) \
  Row { E::Ease::n, #n, &E::n, &E::n##D }
// The parameterized tests see only what is listed here, so a new ease needs a row to be covered.
const Row kRows[] = {ROW(EaseInQuad),     ROW(EaseOutQuad),     ROW(EaseInOutQuad),  ROW(EaseInCubic),
                     ROW(EaseOutCubic),   ROW(EaseInOutCubic),  ROW(EaseInQuart),    ROW(EaseOutQuart),
                     ROW(EaseInOutQuart), ROW(EaseInQuint),     ROW(EaseOutQuint),   ROW(EaseInOutQuint),
                     ROW(EaseInSine),     ROW(EaseOutSine),     ROW(EaseInOutSine),  ROW(EaseInExpo),
                     ROW(EaseOutExpo),    ROW(EaseInOutExpo),   ROW(EaseInCirc),     ROW(EaseOutCirc),
                     ROW(EaseInOutCirc),  ROW(Linear),          ROW(Spring),         ROW(EaseInBounce),
                     ROW(EaseOutBounce),  ROW(EaseInOutBounce), ROW(EaseInBack),     ROW(EaseOutBack),
                     ROW(EaseInOutBack),  ROW(EaseInElastic),   ROW(EaseOutElastic), ROW(EaseInOutElastic)};
#undef ROW

bool IsExpo(const Row& r) { return std::string(r.name).find("Expo") != std::string::npos; }

class EveryEasing : public ::testing::TestWithParam<Row> {};

TEST_P(EveryEasing, LookupGivesTheNamedCurveAndItsSlope) {
  const Row& r = GetParam();
  E::Function curve = E::GetEasingFunction(r.ease), slope = E::GetEasingFunctionDerivative(r.ease);
  for (float v : {0.13f, 0.37f, 0.71f}) {
    // Exact equality is right because both sides should run the same function on the same input.
    // Three positions make it unlikely that a neighbouring curve passes by chance.
    EXPECT_EQ(curve(2.0f, 5.0f, v), r.curve(2.0f, 5.0f, v)) << v;
    EXPECT_EQ(slope(2.0f, 5.0f, v), r.slope(2.0f, 5.0f, v)) << v;
  }
}

TEST_P(EveryEasing, RunsFromStartToEnd) {
  const Row& r = GetParam();
  // Expo is exact only to 2^-10 of the distance (see ExpoEasing below); the rest hit their ends.
  const float slack = IsExpo(r) ? 1e-3f : 1e-6f;  // per unit of distance
  EXPECT_NEAR(r.curve(0.0f, 1.0f, 0.0f), 0.0f, slack);
  EXPECT_NEAR(r.curve(0.0f, 1.0f, 1.0f), 1.0f, slack);
  // The distance from -3 to 7 is 10, so the allowed error grows tenfold too.
  EXPECT_NEAR(r.curve(-3.0f, 7.0f, 0.0f), -3.0f, 10 * slack);
  EXPECT_NEAR(r.curve(-3.0f, 7.0f, 1.0f), 7.0f, 10 * slack);
}

// A curve should equal start + (end - start) * unit curve. Going from 3 to -1 gives a factor of
// -4, which also covers movement downwards. The slope takes the same factor but not the start.
TEST_P(EveryEasing, ScalesWithStartAndEndEitherWayRound) {
  const Row& r = GetParam();
  for (float v : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    float unit = r.curve(0.0f, 1.0f, v), unitSlope = r.slope(0.0f, 1.0f, v);
    EXPECT_NEAR(r.curve(10.0f, 14.0f, v), 10.0f + 4.0f * unit, 1e-4f) << v;
    EXPECT_NEAR(r.curve(3.0f, -1.0f, v), 3.0f - 4.0f * unit, 1e-4f) << v;
    // Steep slopes lose more float precision, so the tolerance grows with the slope but never
    // falls below 1e-3.
    EXPECT_NEAR(r.slope(3.0f, -1.0f, v), -4.0f * unitSlope, 1e-3f * std::max(1.0f, std::fabs(unitSlope)))
        << v;
  }
}

TEST_P(EveryEasing, SlopeMatchesACentralDifference) {
  const Row& r = GetParam();
  // Sample points keep clear of the bounce hops' corners and the in-out joins at 0.5.
  const float h = 1e-3f;
  for (float v : {0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f}) {
    // Takes the rise over a span of 2h around v. For Linear from 2 to 5 that is 0.006 / 0.002 = 3,
    // the distance itself. Subtracting in double avoids adding further rounding to the float
    // results.
    double numeric = (double(r.curve(2.0f, 5.0f, v + h)) - double(r.curve(2.0f, 5.0f, v - h))) / (2.0 * h);
    double exact = r.slope(2.0f, 5.0f, v);
    EXPECT_NEAR(exact, numeric, 2e-3 * std::max(1.0, std::fabs(numeric))) << "value " << v;
  }
}

// The generator puts the ease's name into the test name, so a single curve can be picked with a
// filter. Names must stay unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Easing, EveryEasing, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The sampled values mostly sit at the edges of the families, so an ease added or removed in the
// middle moves the later ones off their numbers.
TEST(EasingEnum, KeepsTheGamesNumbering) {
  struct Position {
    E::Ease ease;
    int value;
  };
  for (Position p :
       {Position{E::Ease::EaseInQuad, 0}, Position{E::Ease::EaseInOutQuint, 11},
        Position{E::Ease::EaseInSine, 12}, Position{E::Ease::EaseInExpo, 15},
        Position{E::Ease::EaseInOutCirc, 20}, Position{E::Ease::Linear, 21}, Position{E::Ease::Spring, 22},
        Position{E::Ease::EaseInBounce, 23}, Position{E::Ease::EaseInBack, 26},
        Position{E::Ease::EaseInElastic, 29}, Position{E::Ease::EaseInOutElastic, 31}})
    EXPECT_EQ(static_cast<int>(p.ease), p.value);
  EXPECT_FLOAT_EQ(E::NATURAL_LOG_OF_2, 0.6931472f);
}

TEST(ExpoEasing, MissesItsEndsByTwoToTheMinusTen) {
  // The published exponential curves have no guard at the ends; games tuned against them.
  const float off = std::pow(2.0f, -10.0f);
  // At position 0 the curve is 2^(10 * (0 - 1)) = 2^-10, about 0.00098, instead of 0.
  EXPECT_FLOAT_EQ(E::EaseInExpo(0, 1, 0), off);
  EXPECT_FLOAT_EQ(E::EaseInExpo(0, 1, 1), 1.0f);
  EXPECT_FLOAT_EQ(E::EaseOutExpo(0, 1, 0), 0.0f);
  EXPECT_FLOAT_EQ(E::EaseOutExpo(0, 1, 1), 1.0f - off);
  // Each half of the in-out curve is scaled by one half, and so is the miss at either end.
  EXPECT_FLOAT_EQ(E::EaseInOutExpo(0, 1, 0), off / 2);
  EXPECT_FLOAT_EQ(E::EaseInOutExpo(0, 1, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(E::EaseInOutExpo(0, 1, 1), 1.0f - off / 2);
}

TEST(EasingShapes, KnownMidValues) {
  // 2 * 0.25 * 0.25 = 0.125, and for the cubic below 1 - 0.5^3 = 0.875.
  EXPECT_FLOAT_EQ(E::EaseInOutQuad(0, 1, 0.25f), 0.125f);
  EXPECT_FLOAT_EQ(E::EaseOutCubic(0, 1, 0.5f), 0.875f);
  EXPECT_NEAR(E::EaseInSine(0, 1, 0.5f), 0.2928932f, 1e-6f);
  EXPECT_FLOAT_EQ(E::EaseOutBounce(0, 1, 0.5f), 0.765625f);
  // Negative because this curve first pulls back behind its start.
  EXPECT_NEAR(E::EaseInBack(0, 1, 0.5f), -0.0876975f, 1e-6f);
  EXPECT_NEAR(E::EaseOutElastic(0, 1, 0.5f), 1.015625f, 1e-5f);
  EXPECT_NEAR(E::Spring(0, 1, 0.5f), 1.0510158f, 1e-5f);
}

TEST(EasingShapes, LinearAndSpringHoldStillOutsideZeroToOne) {
  // Positions outside the range are clamped: -1 gives the start value 2 and 3 gives the end value
  // 4.
  EXPECT_FLOAT_EQ(E::Linear(2, 4, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(E::Linear(2, 4, 3.0f), 4.0f);
  EXPECT_FLOAT_EQ(E::Spring(2, 4, 1.5f), 4.0f);
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, E::Spring(0, 1, i / 100.0f));
  EXPECT_NEAR(peak, 1.084f, 1e-3f);  // the spring overshoots by about 8 % before settling
}

TEST(EasingLookup, AnUnknownEaseLogsAndMovesLinearly) {
  std::vector<std::string> warnings;
  auto id = engine::Log::Lines().Add([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Warning) warnings.push_back(line);
  });
  // 40 and -1 lie on either side of the enum's values 0 to 31.
  E::Function curve = E::GetEasingFunction(static_cast<E::Ease>(40));
  E::Function slope = E::GetEasingFunctionDerivative(static_cast<E::Ease>(-1));
  // The handler refers to the local vector, and a failing ASSERT returns early, so it is removed
  // before the first assertion.
  engine::Log::Lines().Remove(id);
  ASSERT_TRUE(curve && slope);
  // Linear movement from 2 to 6 gives 2 + 4 * 0.25 = 3, with a constant slope of 4.
  EXPECT_FLOAT_EQ(curve(2, 6, 0.25f), 3.0f);
  EXPECT_FLOAT_EQ(slope(2, 6, 0.25f), 4.0f);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("40"), std::string::npos);
}

}  // namespace
}  // namespace Library
