#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>

#include "TestClip.h"
#include "engine/render/gpu/Device.h"
#include "engine/testing/TestWorld.h"
#include "engine/video/FilmProcess.h"
#include "engine/video/InProcessFilm.h"
#include "engine/video/VideoPlayer.h"

namespace {

using engine::LogLevel;
using engine::video::FilmProcess;
using engine::video::InProcessFilm;

// This test program serves the decoder itself (TestMain.cpp), as the app's executable does.
constexpr const char* kSelf = "/proc/self/exe";

class FilmProcessTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    path_ = (videotest::ScratchDir() / "apart.mp4").string();
    ASSERT_TRUE(videotest::WriteTestClip(path_));  // 1 s: red, then blue
  }
  static bool Gone(pid_t child) { return child > 0 && ::kill(child, 0) != 0; }
  static std::string path_;
};
std::string FilmProcessTest::path_;

// The child gives what the decoder gives in this process: the same shape, the same
// pixels at each time, the same pictures held between times, the same end and sound.
TEST_F(FilmProcessTest, GivesWhatTheDecoderGivesInThisProcess) {
  InProcessFilm here;
  FilmProcess apart(kSelf);
  ASSERT_TRUE(here.Open(path_));
  ASSERT_TRUE(apart.Open(path_));
  EXPECT_GT(apart.ChildId(), 0);
  EXPECT_EQ(apart.Width(), 64);
  EXPECT_EQ(apart.Height(), 96);
  EXPECT_DOUBLE_EQ(apart.Duration(), here.Duration());
  std::uint64_t lastHere = ~std::uint64_t{0}, lastApart = ~std::uint64_t{0};
  for (double t : {0.0, 0.1, 0.1, 0.12, 0.55, 0.9, 1.2}) {
    SCOPED_TRACE(t);
    const auto* a = here.FrameAt(t);
    const auto* b = apart.FrameAt(t);
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) continue;
    EXPECT_EQ(b->time, a->time);
    EXPECT_EQ(b->rgba, a->rgba);
    EXPECT_EQ(b->index == lastApart, a->index == lastHere) << "a new picture, a new index";
    lastHere = a->index;
    lastApart = b->index;
    EXPECT_EQ(apart.EndReached(), here.EndReached());
  }
  EXPECT_TRUE(apart.EndReached());
  apart.Seek(0);
  EXPECT_FALSE(apart.EndReached());
  auto red = videotest::PixelAt(apart.FrameAt(0.1)->rgba, 64, 32, 60);
  EXPECT_GT(red.r, 150);
  EXPECT_EQ(apart.ReadSound(), here.ReadSound());
  EXPECT_FALSE(apart.ReadSound().empty());
}

TEST_F(FilmProcessTest, TheChildEndsWithTheSource) {
  pid_t child = 0;
  {
    FilmProcess apart(kSelf);
    ASSERT_TRUE(apart.Open(path_));
    child = apart.ChildId();
    ASSERT_NE(apart.FrameAt(0.2), nullptr);
  }
  EXPECT_TRUE(Gone(child)) << "reaped, not left running or as a zombie";
}

// A film the child cannot open is refused, with the child's own log line brought over.
TEST_F(FilmProcessTest, TheChildsLogLinesComeToThisProcess) {
  videotest::LogCatcher log;
  FilmProcess apart(kSelf);
  std::string missing = (videotest::ScratchDir() / "no-such-film.mp4").string();
  EXPECT_FALSE(apart.Open(missing));
  EXPECT_TRUE(log.Has(LogLevel::Error, "Video: cannot open " + missing));
  EXPECT_FALSE(apart.IsOpen());
  EXPECT_EQ(apart.ChildId(), 0);
  EXPECT_EQ(apart.FrameAt(0.5), nullptr);
}

// Whatever goes wrong with the child, the app is told once, in a line, and goes on: the
// film counts as over, the last picture stays, and no call waits past the answer time.
TEST_F(FilmProcessTest, AChildThatFailsEndsTheFilmWithALogLine) {
  struct Case {
    const char* what;
    const char* program;
    const char* mode;  // FILM_TEST_DECODER for the child
    int signal;        // sent to the child after its first picture, 0 for none
    const char* line;
  };
  for (const Case& c :
       {Case{"no such program", "/nonexistent/wendrix", "", 0, "cannot start the film decoder"},
        // A child that ends may be gone before the request is written or only before the
        // answer: either way the film ends with one line.
        Case{"not a decoder", "/bin/true", "", 0, "ends here"},
        Case{"answers nonsense", kSelf, "nonsense", 0, "did not answer"},
        Case{"killed part way", kSelf, "", SIGKILL, "ends here"},
        Case{"hangs part way", kSelf, "", SIGSTOP, "did not answer"}}) {
    SCOPED_TRACE(c.what);
    ::setenv("FILM_TEST_DECODER", c.mode, 1);
    videotest::LogCatcher log;
    // Long enough for a child on a loaded machine to load libav and answer the open; only
    // the stopped child waits it out.
    FilmProcess apart(c.program, 1500);
    bool opened = apart.Open(path_);
    ::unsetenv("FILM_TEST_DECODER");
    pid_t child = apart.ChildId();
    if (c.signal) {
      ASSERT_TRUE(opened);
      ASSERT_NE(apart.FrameAt(0.1), nullptr);
      ::kill(child, c.signal);
      auto start = std::chrono::steady_clock::now();
      EXPECT_NE(apart.FrameAt(0.6), nullptr) << "the last picture stays on show";
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
      EXPECT_TRUE(apart.EndReached());
      EXPECT_TRUE(Gone(child));
    } else {
      EXPECT_FALSE(opened);
      EXPECT_FALSE(apart.IsOpen());
    }
    EXPECT_TRUE(log.Has(LogLevel::Error, c.line));
    EXPECT_TRUE(apart.ReadSound().empty());
    apart.Seek(0);
  }
}

// The player, with films decoded apart as in the app, plays the clip and ends once.
TEST_F(FilmProcessTest, APlayerDecodesApartWhenTheProgramServesIt) {
  engine::video::DecodeFilmsIn(kSelf);
  engine::testing::TestWorld tw;
  auto device = engine::gpu::CreateDevice({.backend = engine::gpu::Backend::Null});
  auto* player = engine::GameObject::Create("Video")->AddComponent<engine::VideoPlayer>();
  player->url = path_;
  player->targetTexture = device->CreateTexture(engine::gpu::Image(64, 96));
  int ends = 0;
  player->loopPointReached.Add([&](engine::VideoPlayer&) { ++ends; });
  player->Play();
  engine::video::DecodeFilmsIn("");
  ASSERT_TRUE(player->isPrepared());
  EXPECT_TRUE(tw.log().Contains("is decoded in process"));
  ASSERT_NE(player->GetComponent<engine::AudioSource>(), nullptr);
  tw.StepSeconds(0.2f);
  ASSERT_NE(player->currentFrame(), nullptr);
  EXPECT_GT(player->targetTexture->ReadPixels().At(32, 95 - 60).r, 150);
  tw.StepSeconds(1.0f);
  EXPECT_EQ(ends, 1);
}

}  // namespace
