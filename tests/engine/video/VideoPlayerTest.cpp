/*
 * Runs the video player component inside a test world, once on a good clip and once on a missing
 * file. Stepping the world moves playback on, and the tests then read the current picture, the
 * target texture, the sound source and the callbacks.
 */
#include <gtest/gtest.h>

#include "TestClip.h"
#include "engine/render/gpu/Device.h"
#include "engine/testing/TestWorld.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;

TEST(VideoPlayerTest, PlaysPicturesAndSoundOnceThenReportsTheEnd) {
  std::string path = (videotest::ScratchDir() / "player.mp4").string();
  ASSERT_TRUE(videotest::WriteTestClip(path));  // 1 s: red, then blue
  engine::testing::TestWorld tw;
  auto device = gpu::CreateDevice({.backend = gpu::Backend::Null});
  auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
  player->url = path;
  player->targetTexture = device->CreateTexture(gpu::Image(64, 96));
  int ends = 0;
  player->loopPointReached.Add([&](VideoPlayer&) { ++ends; });
  player->Play();
  ASSERT_TRUE(player->isPrepared());
  auto* sound = player->GetComponent<AudioSource>();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_NEAR(sound->clip()->Length(), 1.0, 0.1);

  tw.StepSeconds(0.2f);
  ASSERT_NE(player->currentFrame(), nullptr);
  // At 0.2 seconds the clip is in its red half, and row 60 lies well below the 24-row white band.
  auto px = videotest::PixelAt(player->currentFrame()->rgba, 64, 32, 60);
  EXPECT_GT(px.r, 150);
  EXPECT_LT(px.b, 100);
  // The texture keeps the bottom row first, so the clip's white top band lands on top.
  auto tex = player->targetTexture->ReadPixels();
  EXPECT_GT(tex.At(32, 95 - 60).r, 150);
  auto top = tex.At(32, 95);
  // Green plus blue tells white from red: the band gives about 510, the red body only about 60.
  EXPECT_GT(top.g + top.b, 300);

  // Brings the total to 1.2 seconds, past the end of the clip; the half second after it shows that
  // the end is not reported again.
  tw.StepSeconds(1.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->isPlaying());
  tw.StepSeconds(0.5f);
  EXPECT_EQ(ends, 1);
}

// The failure has to show in three places: the player is not playing, the error callback carries a
// text, and the log names the cause.
TEST(VideoPlayerTest, AMissingFileIsReportedAndNeverPlays) {
  engine::testing::TestWorld tw;
  auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
  player->url = "/nonexistent/splash.mp4";
  std::string error;
  player->errorReceived.Add([&](VideoPlayer&, const std::string& e) { error = e; });
  player->Play();
  tw.Step(5);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(tw.log().Contains("cannot open"));
}
