// The window loop's pacing: never more frames than the display refreshes, whatever the
// app asks for, and no burst of frames after a stall.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FramePacer.h"

namespace engine {
namespace {

struct PaceCase {
  const char* name;
  int refreshRate;  // 0: unknown
  int targetFrameRate;
  double expectedRate;
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

// Runs a loop the way the window does for `seconds`: wait, start a frame, work.
std::vector<double> FrameStarts(FramePacer& pacer, int target, double seconds, double work) {
  std::vector<double> starts;
  for (double t = 0; t < seconds;) {
    t += pacer.WaitAt(t);
    pacer.FrameStarted(t, target);
    starts.push_back(t);
    t += work;
  }
  return starts;
}

class Pacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, RunsAtTheTargetCappedByTheRefreshRate) {
  const PaceCase& c = GetParam();
  for (double work : {0.0, 0.001, 0.009}) {
    FramePacer pacer(c.refreshRate);
    std::size_t frames = FrameStarts(pacer, c.targetFrameRate, 10, work).size();
    // One frame of slack for where the ten seconds cut the last interval, one for rounding.
    EXPECT_LE(frames, c.expectedRate * 10 + 2) << "work " << work;
    EXPECT_GE(frames, c.expectedRate * 10 - 1) << "work " << work;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, Pacing,
                         ::testing::Values(PaceCase{"target above refresh", 60, 300, 60},
                                           PaceCase{"no target", 75, -1, 75},
                                           PaceCase{"unknown refresh", 0, 300, 60},
                                           PaceCase{"target below refresh", 144, 30, 30}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST(FramePacer, AfterAStallFramesKeepTheirSpacingInsteadOfCatchingUp) {
  FramePacer pacer(60);
  pacer.FrameStarted(0, 300);
  double t = 0.5;  // a frame that took half a second
  std::vector<double> starts;
  for (int i = 0; i < 5; ++i) {
    t += pacer.WaitAt(t);
    pacer.FrameStarted(t, 300);
    starts.push_back(t);
  }
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 1.0 / 60 - 1e-9);
  EXPECT_EQ(pacer.WaitAt(100), 0.0);  // long past due: no negative wait
}

}  // namespace
}  // namespace engine
