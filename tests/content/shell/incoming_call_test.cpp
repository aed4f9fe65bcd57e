/*
 * Takes the selection screen's call panel through countdown, ring, answer and hang-up in simulated
 * time. The fixture opens the scene and starts the app's music; the tests then step frames and
 * read the outcome from the log's timed lines, the clips playing on the sound player and the
 * manager's own fields. RingNow cuts the countdown short, so most tests begin at the ring and go
 * on to answer, hang up or wait. Log lines are looked up by their text, so rewording one in the
 * manager breaks the tests that wait for it.
 */
#include <algorithm>
#include <cmath>

#include "ShellFixture.h"
#include "app/shell/ReceivedCallingManager.h"
#include "content/data/AnimalList.h"

using namespace engine;
using namespace shelltest;
using VedeZerEdodoz::PrefsAttribute;
using VedeZerEdodoz::SavedPrefsHandler;

namespace {
// The selection screen (no home layer) with its real call panel, clips and the app's music.
struct IncomingCall : ShellFixture {
  ReceivedCallingManager* call = nullptr;

  // The order matters: the base registers the scenes and loads the manifest, and the manager is
  // fetched only once the selection scene that holds it is open.
  void SetUp() override {
    ShellFixture::SetUp();
    OpenSelectionScene(false);
    call = ReceivedCallingManager::instance();
    ASSERT_NE(call, nullptr);
    ASSERT_TRUE(call->doRecieveCall);
    facade()->ChangeBgMusic(AssetCatalog::Current().LoadNow<audio::AudioClip>("Babies ( looped ).wav"));
  }
  AudioSource* music() { return facade()->audioHandler()->bgSource(); }
  // Gives -1 when the line is not found, searching from index from onwards.
  double LogTime(const std::string& line, int from = 0) {
    int i = tw.log().IndexOf(line, from);
    return i < 0 ? -1 : tw.log().lines()[static_cast<std::size_t>(i)].time;
  }
  // Needs doRecieveCall to be true, since only a running countdown can reach zero. The log check
  // would also accept an earlier ring, so a test that rings repeatedly clears the log first.
  void RingNow() {
    call->currentRecieveCallTimer = 0.01f;
    tw.Step(2);
    ASSERT_TRUE(tw.log().Contains("Get Call from Princess"));
  }
  // The clips the games' sound player is playing now.
  std::vector<std::string> Playing() {
    std::vector<std::string> out;
    // The background source is left out, so the result holds only call sounds and voices.
    for (auto* s : SoundManager::Instance()->gameObject().GetComponents<AudioSource>())
      if (s != SoundManager::Instance()->bgSource() && s->isPlaying() && s->clip())
        out.push_back(s->clip()->Name());
    return out;
  }
};
}  // namespace

TEST_F(IncomingCall, RingsAfterThirtySecondsOnTheListAndChoosingAGameStopsTheCountdown) {
  call->ResetRecieveCallTimer();
  // 29.8 s without a ring and 0.3 s more with one place it between 29.8 and 30.1 s after the
  // reset.
  tw.StepSeconds(29.8f);
  EXPECT_FALSE(tw.log().Contains("Get Call from Princess"));
  tw.StepSeconds(0.3f);
  ASSERT_EQ(tw.log().Count("Get Call from Princess"), 1);
  EXPECT_FALSE(call->doRecieveCall);
  EXPECT_FALSE(music()->isPlaying());
  EXPECT_EQ(Playing(), std::vector<std::string>{"Ringtone"});
  EXPECT_TRUE(call->currentSource()->loop());
  tw.StepSeconds(0.3f);
  EXPECT_EQ(call->content_receivedCall->anchoredPosition().y, ReceivedCallingManager::kShownY);
  call->OnClick_End_ReceivedCall();

  // Choosing a game before the 30 s are up resets and stops the countdown.
  tw.StepSeconds(20);
  Press("SelectionScreen/MidViewPort/MidContent/Puzzle");
  EXPECT_FALSE(call->doRecieveCall);
  // 20 s of the countdown were used up, so finding the full default again shows a reset and not
  // just a stop.
  EXPECT_FLOAT_EQ(call->currentRecieveCallTimer, ReceivedCallingManager::defaultRecieveCallTimer);
}

TEST_F(IncomingCall, ChoosingAGameWhileThePhoneRingsLeavesTheRingBehind) {
  RingNow();
  EXPECT_EQ(Playing(), std::vector<std::string>{"Ringtone"});
  Press("SelectionScreen/MidViewPort/MidContent/Puzzle");
  ASSERT_TRUE(StepUntil([this] { return InScene(content::scenes::kGameSceneIndex); }, 5));
  tw.StepSeconds(1);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(IncomingCall, UnansweredRingEndsAfterThirtySecondsAndTheRestOfTheRingtonePass) {
  RingNow();
  double rang = LogTime("Get Call from Princess");
  // Read while the phone rings, because the clip is let go when the call ends.
  double pass = call->callReceivedSound->Length();
  ASSERT_TRUE(StepUntil(
      [this] { return tw.log().Contains("OnClickEndReceivedCall method is getting called "); }, 40));
  double ended = LogTime("OnClickEndReceivedCall method is getting called ");
  // The ring ends at the first whole pass of the ringtone at or after 30 s. A 7 s clip, for
  // example, gives ceil(30 / 7) = 5 passes, so 35 s.
  EXPECT_NEAR(ended - rang, std::ceil(30 / pass) * pass, 0.05);
  EXPECT_EQ(Playing(), std::vector<std::string>{"CallEnd"});
  tw.StepSeconds(0.3f);
  EXPECT_EQ(call->content_receivedCall->anchoredPosition().y, ReceivedCallingManager::kHiddenY);

  // The countdown starts again from the hang-up.
  ASSERT_TRUE(StepUntil([this] { return tw.log().Count("Get Call from Princess") == 2; }, 31));
  // The search starts at the hang-up line, so the first ring is passed over and the second one is
  // found.
  int second = tw.log().IndexOf("Get Call from Princess", tw.log().IndexOf("OnClickEndReceivedCall"));
  EXPECT_NEAR(tw.log().lines()[static_cast<std::size_t>(second)].time - ended, 30, 0.05);
}

TEST_F(IncomingCall, SoundSwitchDecidesThePausesAroundTheTalk) {
  struct Case {
    bool soundsOn;
    // With sounds on, the voice waits 0.7 s after the answer and the music 0.75 s after the
    // hang-up; with sounds off both follow at once.
    double voiceDelay, musicDelay;
  } cases[] = {{true, 0.7, 0.75}, {false, 0, 0}};
  for (auto c : cases) {
    SavedPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, c.soundsOn);
    tw.log().Clear();
    RingNow();
    call->OnClick_Recieve_ReceivedCall();
    double answered = tw.time();
    auto playing = Playing();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "Ringtone"), 0) << "the ringtone stops at once";
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "CallStart"), 1);
    EXPECT_GE(call->callActiveTime(), 30);
    EXPECT_LE(call->callActiveTime(), 45);
    ASSERT_TRUE(StepUntil([this] { return tw.log().Contains("PlayAnimalSound is gettting called "); }, 1));
    EXPECT_NEAR(LogTime("PlayAnimalSound is gettting called ") - answered, c.voiceDelay, 0.03) << c.soundsOn;

    tw.StepSeconds(2);
    call->OnClick_End_ReceivedCall();
    double hungUp = tw.time();
    EXPECT_TRUE(StepUntil([this] { return music()->isPlaying(); }, 1)) << c.soundsOn;
    EXPECT_NEAR(tw.time() - hungUp, c.musicDelay, 0.03) << c.soundsOn;
    // Hanging up arms the countdown again, which the next case's RingNow depends on.
    EXPECT_TRUE(call->doRecieveCall);
  }
}

TEST_F(IncomingCall, AnsweredCallTalksThenHangsUpByItself) {
  EXPECT_TRUE(call->animalSounds.empty() && call->animalFaces.empty() && !call->callReceivedSound)
      << "the call's clips and faces wait on disk until the phone rings";
  RingNow();
  call->OnClick_Recieve_ReceivedCall();
  double answered = tw.time();
  ASSERT_EQ(call->animalSounds.size(), content::data::Animals().size());
  ASSERT_EQ(call->animalFaces.size(), content::data::Animals().size());
  double longestVoice = 0;
  for (const auto& v : call->animalSounds) longestVoice = std::max(longestVoice, v->Length());
  // The talk time is at most 45 s, so 50 s covers the 0.7 s pause as well and leaves 4.3 s for the
  // last voice to finish.
  ASSERT_TRUE(StepUntil(
      [this] { return tw.log().Contains("OnClickEndReceivedCall method is getting called "); }, 50));
  double talk = tw.time() - answered;
  EXPECT_TRUE(call->animalSounds.empty() && call->animalFaces.empty() && !call->callReceivedSound)
      << "and are let go when it ends";
  EXPECT_GE(talk, 0.7 + call->callActiveTime() - 0.03);
  // A voice still playing when the time is up is heard to its end, so the talk may run over by up
  // to the longest clip. With 40 s of talk and a 3 s longest voice, the upper bound is 0.7 + 40 +
  // 3 + 0.05 = 43.75 s.
  EXPECT_LE(talk, 0.7 + call->callActiveTime() + longestVoice + 0.05);
  EXPECT_GE(tw.log().Count("PlayAnimalSound is gettting called "), 2);  // clip after clip
  EXPECT_EQ(Playing(), std::vector<std::string>{"CallEnd"});
}

TEST_F(IncomingCall, HangingUpWhileTalkingSilencesTheAnimalAndPlaysOnlyTheEndSound) {
  RingNow();
  call->OnClick_Recieve_ReceivedCall();
  tw.StepSeconds(1.2f);
  ASSERT_EQ(Playing().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(Playing()[0].rfind("AnimalVoice_", 0), 0u);
  call->OnClick_End_ReceivedCall();
  EXPECT_EQ(Playing(), std::vector<std::string>{"CallEnd"});
  // Long enough for another voice to start if the hang-up had left the chain running.
  tw.StepSeconds(5);
  EXPECT_EQ(tw.log().Count("PlayAnimalSound is gettting called "), 1);  // the chain stopped
}
