/*
 * Drives the plugin through its facade, PluginManager, and judges it by what comes out: log lines,
 * stored preferences, opened addresses, the active scene and the touch block. The fixture builds a
 * fresh plugin object for each of its tests; a test then calls the facade or a handler and
 * advances simulated time, because the curtain, the panels and the gate's verdict take time to
 * play out. A check made without stepping far enough sees the state before the change. Static
 * state such as the gate's year hook outlives a test, so whoever sets it must put it back. The
 * last test stands apart and runs the debug console in a world of its own.
 */
#include <algorithm>
#include "app/AppRunState.h"
#include "app/plugin/lock/ToddlerLock.h"
#include "app/ads/PrivacyOptionsButton.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "app/plugin/PluginManager.h"
#include "app/plugin/TouchBlockHandler.h"
#include "app/plugin/audio/AudioHandler.h"
#include "app/plugin/panels/ParentalGateHandler.h"
#include "app/plugin/panels/PopUpDialogHandler.h"
#include "app/plugin/panels/SettingsHandler.h"
#include "app/plugin/scenes/SceneTransitionEventHandler.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "content/templates/plugin/PluginObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/input/Input.h"
#include "engine/platform/FakeAddressOpener.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "tests/kit/DataFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace VedeZerEdodoz;
namespace fs = std::filesystem;

namespace {
struct PluginObject : ::testing::Test {
  // Declared before the world, so it is destroyed after it: members go in reverse order.
  gametest::DataFolder data{"plugin"};
  engine::testing::TestWorld tw;
  // Borrowed pointers. The opener belongs to Services, which takes the unique_ptr in SetUp, and
  // the facade belongs to an object in the world.
  platform::FakeAddressOpener* opener = nullptr;
  PluginManager* facade = nullptr;

  // The order counts: the data folder, the opener, the manifest and the scenes are all in place
  // before the plugin object is built and its handlers start.
  void SetUp() override {
    data.Open();
    opener = &platform::Services::Install(std::make_unique<platform::FakeAddressOpener>());
    AppRunState::Reset();
    AssetCatalog::Current().LoadManifest(WENDRIX_ASSET_DIR);
    SceneManager::Register(1, "SelectionScreen", [](Scene&) { GameObject::Create("SelectionThing"); });
    SceneManager::Register(3, "GameScreen", [](Scene&) { GameObject::Create("GameThing"); });
    facade = tw.world().Instantiate(content::templates::BuildPluginObject, nullptr)->GetComponent<PluginManager>();
    tw.Step(10);  // handlers start; the curtain's boot pass runs
  }
  void TearDown() override {
    // The hook is static, so a year left in it would carry over into the next test.
    ParentalGateHandler::currentYear = nullptr;
    data.Close();
  }
  // Every handler sits on the same object as the facade, so a component lookup there is enough.
  template <typename T>
  T* Handler() { return facade->GetComponent<T>(); }
  // Answers an open gate with 1980, well inside the accepted ages: 45 when the year is 2025. The
  // first wait lets the panel arrive before keys are pressed, and the second outlasts the 0.5 s
  // between the last digit and the verdict.
  void PassGate() {
    tw.StepSeconds(0.6f);
    for (int digit : {1, 9, 8, 0}) Handler<ParentalGateHandler>()->OnButtonClicked(digit);
    tw.StepSeconds(0.6f);
  }
  // Looks before it steps, so a line already in the log returns at once; clear the log first when
  // only a new line should count. The check after the loop catches a line written by the very last
  // step.
  bool StepUntilLogged(const std::string& line, float seconds) {
    for (float t = 0; t < seconds; t += engine::testing::TestWorld::kFrame) {
      if (tw.log().Contains(line)) return true;
      tw.Step();
    }
    return tw.log().Contains(line);
  }
};
}  // namespace

TEST_F(PluginObject, StartsOnceWithItsConfigurationAndKeepsTheFirstFacade) {
  ASSERT_EQ(PluginManager::Instance(), facade);
  EXPECT_TRUE(tw.log().Contains("Plugin Manager: App configuration\nBackground thread priority: HIGH"));
  EXPECT_EQ(tw.clock().targetFrameRate(), 300);
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_FALSE(facade->IsTouchBlockEnabled());
  EXPECT_TRUE(SceneTransitionEventHandler::IsLoadAnimationComplete);  // the curtain's boot pass

  // Held as a Ref, not a raw pointer, so that it can still be asked about once the second plugin
  // object has removed itself.
  Ref<GameObject> copy = tw.world().Instantiate(content::templates::BuildPluginObject, nullptr);
  tw.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(PluginManager::Instance(), facade);
  EXPECT_EQ(facade->GetLocalizedText("", "kept"), "kept");
}

TEST_F(PluginObject, TouchBlockIsOneSwitchAndTheBackKeyRunsPerPhysicsStep) {
  facade->BlockTouch(true);
  // Blocking twice and releasing once must leave touches open. This pins the block as a plain
  // flag; a counter would still stand at 1.
  facade->BlockTouch(true);
  EXPECT_TRUE(facade->IsTouchBlockEnabled());
  facade->BlockTouch(false);
  EXPECT_FALSE(facade->IsTouchBlockEnabled());

  // The action repeats for as long as the key is held, not once per press. The 0.2 s after the
  // release would add about 10 more runs if holding did not end there, giving 35 and missing the
  // tolerance.
  int runs = 0;
  facade->SetBackButtonAction([&] { ++runs; });
  Input::InjectKey(KeyCode::Escape, true);
  tw.StepSeconds(0.5f);
  Input::InjectKey(KeyCode::Escape, false);
  tw.StepSeconds(0.2f);
  EXPECT_NEAR(runs, 25, 2);  // 0.5 s of 0.02 s steps
}

TEST_F(PluginObject, ShowLogOffSilencesThePluginsLines) {
  facade->showLog = false;
  // The plugin already logged its start during SetUp, so the log is emptied before counting.
  tw.log().Clear();
  facade->SwitchScene(GameScene::SelectionScreen);
  tw.StepSeconds(3);
  EXPECT_EQ(tw.log().Count("Plugin Manager: "), 0);
  EXPECT_TRUE(tw.log().Contains("Auto Reveal"));  // plain lines still come
}

TEST_F(PluginObject, SwitchAndWaitStaysCoveredUntilTheSceneRevealsItself) {
  // The ad flag serves one switch: it is spent here, and the second switch at the end must not
  // show another ad.
  facade->SetIsShowAd(true);
  facade->SwitchSceneAndWait(GameScene::GameScreen);
  EXPECT_TRUE(facade->IsTouchBlockEnabled());
  tw.StepSeconds(3);
  EXPECT_NE(GameObject::Find("GameThing"), nullptr);
  EXPECT_TRUE(tw.log().Contains("Plugin Manager: Scene Loaded."));
  EXPECT_TRUE(facade->IsTouchBlockEnabled());  // still covered: nobody asked for a reveal
  EXPECT_EQ(tw.log().Count("Show intestiatial ads "), 1);

  // This flag is already true while the screen is covered and touches are blocked, so it does not
  // tell that the scene has been revealed.
  EXPECT_TRUE(SceneTransitionEventHandler::IsLoadAnimationComplete);
  bool started = false, ended = false;
  double startAt = 0, endAt = 0;
  // The reveal hands back its event and starts it later, which leaves time to attach the
  // callbacks. They must be set before the next step, or the start could be missed.
  auto ev = facade->RevealScene();
  ev->OnStart = [&] { started = true; startAt = tw.time(); };
  // Touches are already released when OnEnd runs, so a callback may count on the screen being
  // usable.
  ev->OnEnd = [&] { ended = true; endAt = tw.time(); EXPECT_FALSE(facade->IsTouchBlockEnabled()); };
  tw.StepSeconds(1);
  EXPECT_TRUE(started && ended);
  // The reveal itself lasts 0.65 s; the two times are taken inside the callbacks, so any delay
  // before the start is left out.
  EXPECT_NEAR(endAt - startAt, 0.65, 0.02);

  facade->SwitchScene(GameScene::SelectionScreen);
  tw.StepSeconds(3);
  EXPECT_EQ(tw.log().Count("Show intestiatial ads "), 1);  // the ad flag was used up
  EXPECT_FALSE(facade->IsTouchBlockEnabled());
}

// Every switch waits for its own curtain's half-close, never for the last switch's.
TEST_F(PluginObject, EverySceneLoadWaitsForTheHalfCloseOfItsOwnCurtain) {
  // The second round is the telling one: a half-close left over from the first switch would let
  // its scene load too early.
  for (int round = 0; round < 2; ++round) {
    double tapped = tw.time();
    double loadedAt = -1;
    int target = round == 0 ? 1 : 3;
    facade->SwitchScene(round == 0 ? GameScene::SelectionScreen : GameScene::GameScreen);
    // At most 300 frames are tried. The -1 in loadedAt marks a scene that has not come yet, and
    // the assertion after the loop reports it.
    for (int i = 0; i < 300 && loadedAt < 0; ++i) {
      tw.Step();
      if (SceneManager::GetActiveScene().buildIndex() == target) loadedAt = tw.time();
    }
    ASSERT_GT(loadedAt, 0) << "round " << round;
    // The half-close event comes at 3/4 of the 0.6 s closing clip, then 0.65 s pass.
    EXPECT_GE(loadedAt - tapped, 0.45 + 0.65 - 0.02) << "round " << round;
    // Lets the reveal finish, so that the next round starts from an open screen.
    tw.StepSeconds(2);
  }
}

// The screen before takes its letters with it: the shared glyph atlas starts over once
// the new scene is in, not before (the curtain's own text is still drawn over the old).
TEST_F(PluginObject, ASceneSwitchStartsTheGlyphAtlasOverOnceTheSceneIsIn) {
  auto& atlas = engine::ui::TextAtlas::Shared();
  // The generation number goes up when the atlas starts over, so comparing it before and after
  // shows a restart without looking at any glyph.
  std::uint64_t before = atlas.generation();
  facade->SwitchScene(GameScene::SelectionScreen);
  // 0.3 s falls short of the half-close at 0.45 s, so the old screen is still in place.
  tw.StepSeconds(0.3f);
  EXPECT_EQ(atlas.generation(), before);  // still closing over the old screen
  ASSERT_TRUE(StepUntilLogged("Scene Loaded.", 3));
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_GT(atlas.generation(), before);
}

TEST_F(PluginObject, ParentalGateAcceptsAgesFrom18To100) {
  ParentalGateHandler::currentYear = [] { return 2025; };
  auto* gate = Handler<ParentalGateHandler>();
  // With the year fixed at 2025 the ages are 18, 100, 17, 101 and -5: both edges, one step past
  // each, and a year to come. The wrong years stay last on purpose, because three in a row put the
  // gate to rest and a right year after them would be refused.
  struct Case {
    const char* year;
    bool granted;
  } cases[] = {{"2007", true}, {"1925", true}, {"2008", false}, {"1924", false}, {"2030", false}};
  for (auto c : cases) {
    int granted = 0;
    facade->ShowParentalGate([&] { ++granted; });
    tw.StepSeconds(0.6f);
    // Emptied for each case, or the verdict of an earlier year could satisfy the check below.
    tw.log().Clear();
    for (const char* d = c.year; *d; ++d) gate->OnButtonClicked(*d - '0');
    gate->OnButtonClicked(5);  // a key after the slots are full changes nothing
    // The verdict comes 0.5 s after the last digit. At 0.45 s it must still be open, and the next
    // wait takes the total to 1.05 s, well past it.
    tw.StepSeconds(0.45f);
    EXPECT_EQ(granted, 0) << c.year;  // not before 0.5 s
    tw.StepSeconds(0.6f);
    EXPECT_EQ(granted, c.granted ? 1 : 0) << c.year;
    EXPECT_TRUE(tw.log().Contains(c.granted ? "Access granted!" : "Access denied!")) << c.year;
    EXPECT_FALSE(GameConstants::isParentalGateOpen);
  }
  int granted = 0;
  facade->ShowParentalGate([&] { ++granted; });
  tw.StepSeconds(0.6f);
  // One digit and then a close: an unfinished answer must never reach the callback.
  gate->OnButtonClicked(2);
  gate->HideParentalGate();
  tw.StepSeconds(1);
  EXPECT_EQ(granted, 0);
}

// The gate hides as the settings drop in: the dim stays, and touches stay blocked until
// the settings panel has landed.
TEST_F(PluginObject, SettingsAfterTheGateAreDimmedAndTouchesWaitForThemToLand) {
  ParentalGateHandler::currentYear = [] { return 2025; };
  // The settings are opened from inside the grant callback, so one panel leaves while the other
  // arrives and both act on the same dim and touch block.
  facade->ShowParentalGate([this] { facade->ShowSettings(); });
  tw.StepSeconds(0.6f);
  for (int d : {1, 9, 8, 0}) Handler<ParentalGateHandler>()->OnButtonClicked(d);
  // Stops at the frame of the verdict, so the loop below watches the drop from its beginning.
  ASSERT_TRUE(StepUntilLogged("Access granted!", 2));
  bool releasedEarly = false;
  for (int i = 0; i < 20; ++i) {  // the settings' drop takes 0.5 s
    tw.Step();
    auto* settings = GameObject::Find("PluginManager/CommonCanvas/SettingsPanel");
    // A height above 0.5 counts as still falling. Touches open at such a moment would let a finger
    // hit a moving panel. The panel is looked up each frame, and a frame without it is passed
    // over.
    if (!facade->IsTouchBlockEnabled() && settings && settings->transform().position().y > 0.5f) releasedEarly = true;
  }
  tw.StepSeconds(1);
  EXPECT_FALSE(releasedEarly);
  EXPECT_FALSE(facade->IsTouchBlockEnabled());
  auto* dim = GameObject::Find("PluginManager/CommonCanvas/Background");
  ASSERT_NE(dim, nullptr);
  auto* image = dim->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  // The dim is checked by its opacity, since an Image that is present but faded out would not
  // darken anything.
  EXPECT_GT(image->color().a, 0.3f);
}

TEST_F(PluginObject, PrivacyPageBehindTheGateOpensOnlyWhenPassed) {
  ParentalGateHandler::currentYear = [] { return 2025; };
  facade->OpenPrivacyPolicy(true, false);
  tw.StepSeconds(0.6f);
  // The gate is up by now, yet no address may have been opened before the year is answered.
  EXPECT_TRUE(opener->Opened().empty());
  for (int d : {1, 9, 8, 0}) Handler<ParentalGateHandler>()->OnButtonClicked(d);
  tw.StepSeconds(0.6f);
  ASSERT_EQ(opener->Opened().size(), 1u);
  EXPECT_NE(opener->Opened()[0].find("privacypolicy.php"), std::string::npos);
  facade->OpenRateUsInStore();
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // address begins with the store prefix.
  EXPECT_EQ(opener->Opened().back().rfind("market://details?id=", 0), 0u);
}

TEST_F(PluginObject, SettingsSwitchesStoreAndSilence) {
  facade->ShowSettings();
  tw.StepSeconds(0.6f);
  EXPECT_TRUE(GameConstants::isSettingPanelOpen);
  auto* settings = Handler<SettingsHandler>();
  EXPECT_TRUE(settings->musicToggleBtn->isOn());
  settings->musicToggleBtn->SetIsOn(false);
  // The choice is stored under two keys and both must follow the switch. The default of -1 tells a
  // stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMusicStatus", -1), 0);
  // Music is silenced through the source's volume.
  EXPECT_FLOAT_EQ(facade->audioHandler()->bgSource()->volume(), 0);
  EXPECT_TRUE(tw.log().Contains("Music Status : False"));
  facade->HideSettings();
  tw.StepSeconds(0.6f);
  EXPECT_FALSE(GameConstants::isSettingPanelOpen);
  EXPECT_FALSE(facade->IsTouchBlockEnabled());
}

TEST_F(PluginObject, DialogButtonsAndLabels) {
  auto* dialog = Handler<PopUpDialogHandler>();
  int positive = 0, negative = 0;
  facade->ShowPopUpWithDoubleButton("Notice", "New update available", "Download", [&] { ++positive; }, "Cancel",
                                    [&] { ++negative; });
  tw.StepSeconds(0.6f);
  ASSERT_TRUE(dialog->negativeBtn->gameObject().activeSelf());
  EXPECT_EQ(dialog->negativeBtn->GetComponentInChildren<Text>()->text(), "Cancel");
  // Pressing one button must run its own callback and leave the other's alone.
  dialog->negativeBtn->Press();
  EXPECT_EQ(negative, 1);
  EXPECT_EQ(positive, 0);
  tw.StepSeconds(0.6f);
  // The same dialog object is used again after a two-button message, so the second button has to
  // be hidden anew.
  facade->ShowPopUpWithSingleButton("Hi", "One button", "OK", nullptr);
  tw.StepSeconds(0.6f);
  EXPECT_FALSE(dialog->negativeBtn->gameObject().activeSelf());
  EXPECT_TRUE(dialog->positiveBtn->gameObject().activeSelf());
}

#include "app/plugin/console/ConsoleOverlay.h"
#include "app/plugin/panels/RateUsDialogHandler.h"

TEST_F(PluginObject, VariedSoundsKeepTheirPitchAndAreSilentWhenSoundsAreOff) {
  auto* audio = facade->audioHandler();
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>("Pop.wav");
  ASSERT_NE(clip, nullptr);
  facade->PlaySoundWithVariation(clip);
  // The pitch varies within 0.35 either side of 1. It is read back from the shared sounds source,
  // so the exact value drawn does not matter.
  float pitch = audio->soundsSource()->pitch();
  EXPECT_GE(pitch, 0.65f);
  EXPECT_LE(pitch, 1.35f);
  facade->PlaySound(clip);  // an ordinary effect plays at the varied pitch
  EXPECT_FLOAT_EQ(audio->soundsSource()->pitch(), pitch);

  // The handler is called directly, without opening the settings panel.
  Handler<SettingsHandler>()->OnSoundsToggled(false);
  EXPECT_FLOAT_EQ(audio->soundsSource()->volume(), 0);
  // A varied sound must not bring the volume back up while sounds are off.
  facade->PlaySoundWithVariation(clip);
  EXPECT_FLOAT_EQ(audio->soundsSource()->volume(), 0);  // silent, and left at 0
  EXPECT_TRUE(tw.log().Contains("Sound Status : False"));
}

// Three rounds through the same dialog: feedback, a store that will not open, and a real rating.
// Only the last may set Rated, and each round passes the gate first.
TEST_F(PluginObject, RateUsRemembersARatingButNotFeedback) {
  auto* rate = Handler<RateUsDialogHandler>();
  facade->OpenRateUsDialog();
  tw.StepSeconds(0.6f);
  rate->OnClick_GiveFeedback();
  EXPECT_TRUE(opener->Opened().empty());  // the dialog is on the child's screen: mail waits for the gate
  PassGate();
  EXPECT_EQ(PlayerPrefs::GetInt("Rated", 0), 0);
  ASSERT_FALSE(opener->Opened().empty());
  EXPECT_EQ(opener->Opened().back().rfind("mailto:", 0), 0u);
  tw.StepSeconds(0.6f);
  // Nothing could open the store: not a rating, so the dialog may come again.
  opener->SetFailing(true);
  // The opener now refuses every address. The dialog must take its answer from that result, not
  // from the tap or the passed gate.
  facade->OpenRateUsDialog();
  tw.StepSeconds(0.6f);
  rate->OnClick_RateUs();
  PassGate();
  EXPECT_EQ(PlayerPrefs::GetInt("Rated", 0), 0);
  opener->SetFailing(false);
  tw.StepSeconds(0.6f);
  facade->OpenRateUsDialog();
  tw.StepSeconds(0.6f);
  rate->OnClick_RateUs();
  EXPECT_EQ(PlayerPrefs::GetInt("Rated", 0), 0);  // not before the gate
  PassGate();
  EXPECT_EQ(PlayerPrefs::GetInt("Rated", 0), 1);
  EXPECT_EQ(opener->Opened().back().rfind("market://details?id=", 0), 0u);
}

// The parent's way back to the ad-consent choice sits in the settings, behind the gate.
TEST_F(PluginObject, TheSettingsCarryThePrivacyChoicesButton) {
  auto* button = facade->gameObject().GetComponentInChildren<Scripts::PrivacyOptionsButton>(true);
  // The settings are never opened here, so the button has to be part of the plugin object as
  // built.
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transform().parent()->gameObject().name(), "SettingsPanel");
}

TEST_F(PluginObject, ThreeWrongAnswersInARowRestTheGateForThirtySeconds) {
  ParentalGateHandler::currentYear = [] { return 2025; };
  auto* gate = Handler<ParentalGateHandler>();
  int granted = 0;
  // One full visit to the gate: 0.6 s for the panel to arrive, the digits, then 1.2 s for the
  // verdict and the closing. granted keeps adding up over all visits.
  auto answer = [&](const char* year) {
    facade->ShowParentalGate([&] { ++granted; });
    tw.StepSeconds(0.6f);
    for (const char* d = year; *d; ++d) gate->OnButtonClicked(*d - '0');
    tw.StepSeconds(1.2f);
  };
  // 2020 gives an age of 5, so all three are refused and the rest begins.
  for (int i = 0; i < 3; ++i) answer("2020");
  answer("1980");  // right, but the gate is resting
  EXPECT_EQ(granted, 0);
  EXPECT_TRUE(tw.log().Contains("The gate is resting after 3 wrong answers"));
  // The refused visit already took some of the rest, so 30 s more carries the clock safely past
  // its end.
  tw.StepSeconds(30);
  answer("1980");
  EXPECT_EQ(granted, 1);
  // Two wrong answers and a right one start the count again.
  answer("2020");
  answer("2020");
  answer("1980");
  answer("2020");
  answer("1980");
  // One grant after the rest and two in this run make 3. If the right year did not clear the
  // count, the single 2020 near the end would be the third wrong answer and the last 1980 would be
  // refused, leaving 2.
  EXPECT_EQ(granted, 3);
}

// Under the toddler lock small hands cannot leave: the close request and Escape bring up
// the gate, a wrong year keeps the app open, the right one quits, and keys do nothing.
TEST_F(PluginObject, TheToddlerLockQuitsOnlyThroughTheGate) {
  ParentalGateHandler::currentYear = [] { return 2025; };
  int quits = 0;
  // Quit() gives access to the stored action itself, so assigning to it replaces what quitting
  // does. The lambda refers to a local counter and must be taken out again before this test
  // returns.
  ToddlerLock::Quit() = [&] { ++quits; };
  auto* gate = Handler<ParentalGateHandler>();

  ToddlerLock::CloseRequested();  // unlocked: the window closes as usual
  EXPECT_EQ(quits, 1);

  ToddlerLock::SetLocked(true);
  EXPECT_EQ(PlayerPrefs::GetInt("ToddlerLock", 0), 1);  // stored for the next run
  // While locked, Escape is the one key let through, since it is the way to the gate.
  for (bool isEscape : {true, false}) EXPECT_EQ(ToddlerLock::LetsKeyThrough(isEscape), isEscape);
  ToddlerLock::CloseRequested();
  tw.StepSeconds(0.6f);
  EXPECT_TRUE(gate->IsShowing());
  // A second request must neither stack another gate nor quit.
  ToddlerLock::CloseRequested();  // Escape again while the gate asks: nothing more
  for (int d : {2, 0, 2, 0}) gate->OnButtonClicked(d);  // a child's guess
  tw.StepSeconds(1.2f);
  // Still 1, from the unlocked close at the top: the wrong year added nothing.
  EXPECT_EQ(quits, 1);

  ToddlerLock::CloseRequested();
  tw.StepSeconds(0.6f);
  for (int d : {1, 9, 8, 0}) gate->OnButtonClicked(d);
  tw.StepSeconds(1.2f);
  EXPECT_EQ(quits, 2);

  ToddlerLock::SetLocked(false);
  EXPECT_TRUE(ToddlerLock::LetsKeyThrough(false));
  ToddlerLock::Quit() = nullptr;
}

TEST_F(PluginObject, QuickTapsOnSupportOpenOneMail) {
  auto* settings = Handler<SettingsHandler>();
  auto mails = [this] {
    return std::count_if(opener->Opened().begin(), opener->Opened().end(),
                         [](const std::string& a) { return a.rfind("mailto:", 0) == 0; });
  };
  // The taps fall at 0, 0.2 and 0.4 s, all before the first mail has been handed over, so only one
  // may open.
  for (int tap = 0; tap < 3; ++tap) {
    settings->OnClick_SupportMail();
    tw.StepSeconds(0.2f);
  }
  EXPECT_EQ(mails(), 1);
  tw.StepSeconds(2.5f);
  settings->OnClick_SupportMail();  // once the first is handed over, the next tap works
  EXPECT_EQ(mails(), 2);
}

TEST(DebugConsole, KeepsAtMost99LinesColouredByLevel) {
  engine::testing::TestWorld tw;
  auto* go = GameObject::Create("Console", nullptr, true);
  auto* lines = go->AddComponent<ConsoleOverlay::AddNewLog>();
  // The parent and the line builder must be set before anything is logged, because a line object
  // is made as each message arrives.
  lines->contentTf = &go->transform();
  lines->logTmpPrefab = [](Transform* parent) {
    auto* line = GameObject::Create("Line", parent, true);
    line->AddComponent<Text>();
    return line;
  };
  engine::Log::Warning("careful");
  engine::Log::Error("broken");
  // No step has been taken yet: messages reach the console at the moment they are logged.
  ASSERT_EQ(lines->logs().size(), 2u);
  EXPECT_EQ(lines->logs()[0], "[Warning] :careful");
  // An error's text ends in a line break and a warning's does not, so stored entries must be
  // compared with it included.
  EXPECT_EQ(lines->logs()[1], "[Error] :broken\n");
  EXPECT_EQ(lines->lines()[0]->GetComponent<Text>()->color(), (Color{1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_EQ(lines->lines()[1]->GetComponent<Text>()->color(), (Color{1, 0, 0, 1}));
  // 3 to 100 adds 98 lines to the two above. That is 100, one over the limit, so exactly one old
  // line has to go.
  for (int i = 3; i <= 100; ++i) engine::Log::Info("line " + std::to_string(i));
  tw.Step();
  EXPECT_EQ(lines->logs().size(), 99u);
  EXPECT_EQ(lines->logs().front(), "[Error] :broken\n");  // the first one went
  EXPECT_EQ(lines->logs().back(), "[Log] :line 100");
  // The text list alone does not show that the dropped line's object went too, so the objects
  // still alive are counted as well.
  int alive = 0;
  for (auto& l : lines->lines()) alive += l ? 1 : 0;
  EXPECT_EQ(alive, 99);
}
