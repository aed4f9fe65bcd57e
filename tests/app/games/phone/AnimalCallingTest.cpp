/*
 * Runs the toy phone in game time and checks dialling, outgoing calls, the contact list and calls
 * that come in by themselves. The fixture builds the screen in code and gives each stage its own
 * clip, so what is playing shows how far a call has come. The manager logs the start and end of
 * its methods, and the tests take their timings from those log lines. Calls are sequences of waits
 * that may be cut short by hanging up, so several tests also check that the later stages did not
 * happen.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "app/games/phone/AnimalCalling_Manager.h"
#include "app/games/phone/ContactListPrefabsScript.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/app/games/phone/PhoneGameFixture.h"

using namespace engine;
using phonetest::Picture;
using phonetest::RectUnder;
using phonetest::Tone;

namespace {

// Clip lengths chosen so no wait ends exactly on a clip boundary.
constexpr double kRingback = 1.0;
// Thirty seconds of ringing is 18.75 passes of this clip, which makes the rounding up to whole
// passes visible in the timing.
constexpr double kRingtone = 1.6;
constexpr double kVoice = 2.0;

class AnimalCalling : public phonetest::PhoneGameTest {
 protected:
  phonetest::Clip music = Tone("music", 8), ringback = Tone("ringback", kRingback),
                  ringtone = Tone("ringtone", kRingtone), voice = Tone("voice", kVoice),
                  start = Tone("start", 0.3), end = Tone("end", 0.3);
  // digits[d] is the picture of digit d. The contact list test relies on that order to turn
  // pictures back into numbers.
  std::vector<std::shared_ptr<Sprite>> faces, digits;
  AnimalCalling_Manager* game = nullptr;

  void SetUp() override {
    GameTest::SetUp();
    for (int i = 0; i < 6; ++i) faces.push_back(Picture("face" + std::to_string(i)));
    for (int d = 0; d <= 9; ++d) digits.push_back(Picture("digit" + std::to_string(d)));
    tw.world().Instantiate([this](Transform* parent) { return Build(parent); }, nullptr);
    // The first step lets the new objects start before a test touches them.
    tw.Step();
  }

  GameObject* Build(Transform* parent) {
    GameObject* root = GameObject::Create("AnimalCalling", parent, true);
    game = root->AddComponent<AnimalCalling_Manager>();
    game->bgMusic = music;
    game->callStartSound = start;
    game->callConnectingSound = ringback;
    game->callReceivedSound = ringtone;
    game->callEndSound = end;
    game->buttonSound = Tone("click", 0.1);
    // With a single voice there is no doubt about its length, so the number of voice passes in a
    // call can be worked out from kVoice.
    game->animalSounds = {voice};
    game->dialTones = {Tone("dtmf", 0.2)};
    game->animalFaces = faces;
    game->animalFaces_ContactList = faces;
    game->contactListNumbers = digits;
    Transform& t = root->transform();
    game->content = RectUnder(t, "CallScreen");
    game->content_receivedCall = RectUnder(t, "ReceivedCall");
    game->content_Holder_ContactList = RectUnder(t, "Contacts");
    game->animalFace = RectUnder(t, "Face")->gameObject().AddComponent<Image>();
    game->animalFace_receivedCall = RectUnder(t, "CallerFace")->gameObject().AddComponent<Image>();
    RectTransform* decline = RectUnder(t, "Decline");
    // 250 is the decline button's resting place. Answering slides it to 0 and hanging up must
    // bring it back here.
    decline->SetAnchoredPosition({250, 0});
    game->endCallRecieverTransform = decline;
    game->receiveCallRecieverTransform = RectUnder(t, "Answer");
    game->contactListContentParent = RectUnder(t, "Rows");
    game->contactListPrefab.build = [](Transform* rows) {
      RectTransform* row = RectUnder(*rows, "Contact");
      row->gameObject().AddComponent<Button>();
      auto* contact = row->gameObject().AddComponent<ContactListPrefabsScript>();
      contact->princessImage = RectUnder(*row, "Face")->gameObject().AddComponent<Image>();
      RectTransform* number = RectUnder(*row, "Number");
      // Five images a row fix the length of a contact's number at five digits.
      for (int i = 0; i < 5; ++i) RectUnder(*number, "Digit")->gameObject().AddComponent<Image>();
      contact->_animalNumber = number;
      return &row->gameObject();
    };
    game->numberDialledParent = RectUnder(t, "Digits");
    game->numberDialledPrefab.build = [](Transform* p) {
      GameObject& digit = RectUnder(*p, "DialledDigit")->gameObject();
      digit.AddComponent<Image>();
      return &digit;
    };
    RectTransform* strip = RectUnder(t, "NumberStrip");
    strip->Stretch({20, 0}, {-AnimalCalling_Manager::scrollviewValue, 0});
    game->numberDailledScrollRect = strip;
    return root;
  }

  // The strip's right edge lies inside its parent, so offsetMax.x is negative: -230 reads as an
  // inset of 230. A smaller inset means a wider strip.
  float Inset() const { return -game->numberDailledScrollRect->offsetMax().x; }
  int DialledShown() const { return game->numberDialledParent->childCount(); }
  void Dial(int digits) {
    for (int i = 0; i < digits; ++i) game->DialNumber(i % 10);
  }
  // Starts a call and returns the game time it started at.
  double Call() {
    Dial(3);
    // The time is read before connecting, so log lines written during ConnectCall itself are not
    // earlier than the returned moment.
    double at = tw.time();
    game->ConnectCall();
    return at;
  }
};

TEST_F(AnimalCalling, TheStripWidensForSevenDigitsAndIsClearedWhenTheCallEnds) {
  game->ConnectCall();  // nothing dialled: only the log line
  EXPECT_TRUE(tw.log().Contains("Connect call method is getting called "));
  EXPECT_FALSE(tw.log().Contains("Method Start : ProcessCall"));
  EXPECT_FLOAT_EQ(Inset(), 230);

  // Each of the first seven digits takes 30 off the inset: 230 - 30 = 200, down to 230 - 7 * 30 =
  // 20. From the eighth on it stays at 20, though the digits are still added.
  const float expected[] = {200, 170, 140, 110, 80, 50, 20, 20, 20, 20};
  for (int n = 1; n <= 10; ++n) {
    game->DialNumber(n % 10);
    EXPECT_FLOAT_EQ(Inset(), expected[n - 1]) << "after digit " << n;
    EXPECT_EQ(DialledShown(), n);
  }
  auto* eighth = game->numberDialledParent->GetChild(7)->gameObject().GetComponent<Image>();
  ASSERT_NE(eighth, nullptr);
  EXPECT_EQ(eighth->sprite(), digits[8]);  // shown with its own picture though the strip is full

  game->ConnectCall();
  tw.Step();
  game->EndCall();
  // The row is counted after a step, which gives removals put off to the end of the frame time to
  // happen.
  tw.Step();
  EXPECT_EQ(DialledShown(), 0);
  EXPECT_EQ(game->dialledNumberCounter(), 0);
  EXPECT_FLOAT_EQ(Inset(), 230);
  EXPECT_TRUE(tw.log().Contains("Reset Dialled is getting called "));
}

// Hanging up while waiting to ring out, or while it rings, ends the call with no voice.
class HangUpEarly : public AnimalCalling, public ::testing::WithParamInterface<double> {};

// The parameter is the number of seconds between connecting and hanging up. The music stops with
// the call and must return in the same frame as the hang-up.
TEST_P(HangUpEarly, PlaysNoVoiceAndBringsTheMusicBack) {
  ASSERT_TRUE(MusicPlaying());
  double at = Call();
  EXPECT_FALSE(MusicPlaying());
  tw.StepSeconds(static_cast<float>(GetParam()));
  game->EndCall();
  EXPECT_TRUE(Playing(end));
  EXPECT_TRUE(MusicPlaying());
  EXPECT_FALSE(Playing(ringback));
  EXPECT_TRUE(game->doRecieveCall());
  tw.StepSeconds(25);  // well past any answer, short of the phone ringing by itself
  EXPECT_EQ(CountSince("Method Start : PlayAnimalSound", at), 0);
  EXPECT_EQ(CountSince("Method End : ProcessCall", at), 0);
}

// 0.2 s falls in the half-second wait before the ringback. 0.5 + 0.4 * 1.0 = 0.9 s falls inside
// its first pass, which runs from 0.5 to 1.5 s.
INSTANTIATE_TEST_SUITE_P(DuringTheWaitOrTheRingback, HangUpEarly,
                         ::testing::Values(0.2, 0.5 + 0.4 * kRingback));

TEST_F(AnimalCalling, AnOutgoingCallLastsWaitRingbackPassesTalkAndTheLastVoice) {
  for (int call = 0; call < 3; ++call) {
    double at = Call();
    // The two lengths are the ones this call is using, so they are read after it has started and
    // the expected times are worked out from them.
    double connect = game->callConnectTime(), talk = game->callActiveTime();
    ASSERT_GE(connect, 1.0f);
    ASSERT_LE(connect, 3.0f);
    ASSERT_GE(talk, 30.0f);
    ASSERT_LE(talk, 45.0f);
    // The ringback keeps its current pass, the voices theirs.
    double voicesStart = at + 0.5 + std::ceil(connect / kRingback) * kRingback;
    // Both stages round up to whole clips. A connect time of 2.3 s gives 3 ringbacks, so the
    // voices start 3.5 s into the call; a talk time of 31 s gives ceil(15.5) = 16 voices, so the
    // hang-up comes 32 s later.
    double hangUp = voicesStart + std::ceil(talk / kVoice) * kVoice;

    ASSERT_TRUE(StepUntil([&] { return TimeOf("Method End : ProcessCall", at) >= 0; }, 60));
    EXPECT_NEAR(TimeOf("Method Start : PlayAnimalSound", at), voicesStart, 4 * kFrame);
    // Waits end on frame boundaries and the delays add up, so the hang-up, coming after many more
    // waits, is allowed 6 frames where the first voice gets 4.
    EXPECT_NEAR(TimeOf("End call is getting called ", at), hangUp, 6 * kFrame);
    EXPECT_EQ(CountSince("Method Start : PlayAnimalSound", at), static_cast<int>(std::ceil(talk / kVoice)));
    // A call that runs its full length ends itself through EndCall, which must finish before
    // ProcessCall does.
    EXPECT_LT(tw.log().IndexOf("Method End : EndCall"), tw.log().IndexOf("Method End : ProcessCall"));
    // IndexOf takes no start time, so the old lines have to go or the next round would compare
    // those of this call.
    tw.log().Clear();
  }
}

TEST_F(AnimalCalling, EveryContactListHasFiveDifferentFacesAndNumbersThatCallThem) {
  // One opening with five different faces could be luck, so the list is opened 25 times. There are
  // six faces for the five rows, which leaves one out.
  for (int opening = 0; opening < 25; ++opening) {
    game->OnClick_OpenContactList();
    Transform& rows = *game->contactListContentParent;
    ASSERT_EQ(rows.childCount(), AnimalCalling_Manager::contactCount);
    std::set<int> seen;
    for (Transform* row : rows.children()) {
      auto* contact = row->gameObject().GetComponent<ContactListPrefabsScript>();
      int face = contact->GetFaceIndex();
      EXPECT_TRUE(seen.insert(face).second) << "face " << face << " twice in opening " << opening;
      EXPECT_EQ(contact->princessImage->sprite(), faces[face]);
      int number = 0;
      for (Transform* digit : contact->_animalNumber->children()) {
        auto sprite = digit->gameObject().GetComponent<Image>()->sprite();
        // A picture that is not among the digits gives end() and so index 10, which the next check
        // catches before it spoils the number.
        auto d = std::find(digits.begin(), digits.end(), sprite) - digits.begin();
        ASSERT_LT(d, 10);
        // Digits are read from left to right: pictures 4, 0, 7, 1, 2 build up 4, 40, 407, 4071 and
        // 40712.
        number = number * 10 + static_cast<int>(d);
      }
      // At least 10000 means the first digit is not 0, so the number fills all five places.
      EXPECT_GE(number, 10000);
      EXPECT_LE(number, 99998);
    }
    game->OnClick_CloseContactList();
    // Closing is followed by a step so that the old rows are gone; otherwise the next opening
    // could be counted together with them.
    tw.Step();
    ASSERT_EQ(rows.childCount(), 0);
  }

  game->OnClick_OpenContactList();
  Transform* third = game->contactListContentParent->GetChild(2);
  // The face is read before the press so that the call screen can be compared with the row that
  // was chosen.
  int face = third->gameObject().GetComponent<ContactListPrefabsScript>()->GetFaceIndex();
  third->gameObject().GetComponent<Button>()->Press();
  EXPECT_EQ(game->animalFace->sprite(), faces[face]);
  EXPECT_TRUE(tw.log().Contains("Method Start : ProcessCall"));
  EXPECT_TRUE(game->isContactListOpen());  // the list waits under the call screen
}

TEST_F(AnimalCalling, AnUnansweredRingRingsThirtySecondsPlusTheRestOfItsPass) {
  // Ten idle seconds come first so that a restart of the timer shows: without it the phone would
  // ring 20 s after the digit, not 30.
  tw.StepSeconds(10);
  game->DialNumber(4);  // activity: the phone now rings 30 s from here
  double dialled = tw.time();
  ASSERT_TRUE(StepUntil([&] { return TimeOf("Get Call from Princess") >= 0; }, 40));
  double rang = TimeOf("Get Call from Princess");
  EXPECT_NEAR(rang, dialled + 30, 2 * kFrame);
  EXPECT_TRUE(Playing(ringtone));
  EXPECT_FALSE(game->doRecieveCall());
  // At the moment of ringing the screen is still at its hidden height; it slides in and has
  // arrived 0.3 s later.
  EXPECT_FLOAT_EQ(game->content_receivedCall->anchoredPosition().y, AnimalCalling_Manager::kHiddenY);
  tw.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(game->content_receivedCall->anchoredPosition().y, AnimalCalling_Manager::kShownY);

  ASSERT_TRUE(StepUntil([&] { return TimeOf("Method End : GetCallMethod") >= 0; }, 40));
  double hungUp = TimeOf("Method Start : OnClick_End_ReceivedCall");
  // ceil(30 / 1.6) is 19 passes, so the phone gives up after 30.4 s: the pass running at 30 s is
  // played to its end.
  EXPECT_NEAR(hungUp - rang, std::ceil(30 / kRingtone) * kRingtone, 3 * kFrame);
  EXPECT_TRUE(Playing(end));
  EXPECT_FALSE(Playing(ringtone));
  EXPECT_TRUE(game->doRecieveCall());
  // The timer is back at its full value, so the next call by itself is a whole waiting time away.
  EXPECT_FLOAT_EQ(game->currentRecieveCallTimer(), AnimalCalling_Manager::defaultRecieveCallTimer);
  EXPECT_EQ(CountSince("Method Start : PlayAnimalSound", 0), 0);
}

// Answering: with sounds on the voices wait 0.7 s for the answer chime and the music
// comes back 0.75 s after the hang-up; with sounds off neither waits.
struct SoundsCase {
  bool soundsOn;
  double voicesAfter;
  double musicAfter;
  friend void PrintTo(const SoundsCase& c, std::ostream* os) {
    *os << (c.soundsOn ? "sounds on" : "sounds off");
  }
};
class AnsweredCall : public AnimalCalling, public ::testing::WithParamInterface<SoundsCase> {};

TEST_P(AnsweredCall, VoicesAndMusicWaitOnlyWhenSoundsAreOn) {
  SetSounds(GetParam().soundsOn);
  // The phone rings after 30 idle seconds, and the limit of 31 leaves one second to spare.
  ASSERT_TRUE(StepUntil([&] { return TimeOf("Get Call from Princess") >= 0; }, 31));
  // One second is still within the first 1.6 s pass of the ringtone, so its silence after
  // answering comes from the answer and not from the clip running out.
  tw.StepSeconds(1);
  double answered = tw.time();
  game->OnClick_Recieve_ReceivedCall();
  EXPECT_FALSE(Playing(ringtone));
  EXPECT_FALSE(game->receiveCallRecieverTransform->gameObject().activeSelf());
  ASSERT_TRUE(StepUntil([&] { return TimeOf("Method Start : PlayAnimalSound", answered) >= 0; }, 2));
  EXPECT_NEAR(TimeOf("Method Start : PlayAnimalSound", answered) - answered, GetParam().voicesAfter,
              2 * kFrame);
  EXPECT_TRUE(Playing(voice));
  tw.StepSeconds(0.3f);
  // Once the call is answered, only the decline button is left and it has moved to the middle.
  EXPECT_FLOAT_EQ(static_cast<RectTransform&>(*game->endCallRecieverTransform).anchoredPosition().x, 0);

  game->OnClick_End_ReceivedCall();
  double hungUp = tw.time();
  EXPECT_FALSE(Playing(voice));
  EXPECT_TRUE(game->receiveCallRecieverTransform->gameObject().activeSelf());
  // With sounds off the music is back at once and this returns without a real wait, which gives
  // the expected 0.
  ASSERT_TRUE(StepUntil([&] { return MusicPlaying(); }, 2));
  EXPECT_NEAR(tw.time() - hungUp, GetParam().musicAfter, 2 * kFrame);
  tw.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(static_cast<RectTransform&>(*game->endCallRecieverTransform).anchoredPosition().x, 250);
  // Hanging up stops the running call sequence, so its closing log line must not appear even
  // though the call is over.
  EXPECT_EQ(CountSince("Method End : ProcessReceivedCall", answered), 0);  // hung up by hand
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, AnsweredCall,
                         ::testing::Values(SoundsCase{true, 0.7, 0.75}, SoundsCase{false, 0, 0}));

}  // namespace
