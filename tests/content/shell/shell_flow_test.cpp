/*
 * Walks the shell the way a player does: splash, home layer, game list, game frame and back, with
 * side paths for a film that cannot play, a game without a template and links out of the app.
 * Scenes load over many frames, so the tests act, then step until a scene index, a log line or a
 * flag shows that the next stage is reached. State crosses scenes in statics such as GameConstants
 * and CategoryManager, which the tests read and sometimes set directly to begin partway along the
 * path.
 */
#include <algorithm>
#include <fstream>

#include "ShellFixture.h"
#include "app/shell/HomeSelectionToggleController.h"
#include "app/shell/MarlowbySelectionScreenAnimController.h"
#include "app/shell/ReceivedCallingManager.h"
#include "app/shell/SelectionScreenPlayButton.h"
#include "app/shell/VictoryStar.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace engine;
using namespace shelltest;
using VedeZerEdodoz::GameConstants;
using VedeZerEdodoz::GameScene;

namespace {
// Checks the whole hierarchy, so a home layer under an inactive parent counts as hidden, as does
// one that does not exist.
bool HomeShown() {
  GameObject* home = GameObject::Find("HomeScreen");
  return home && home->activeInHierarchy();
}

// A missing event or key comes back as readable text, so the failed comparison says which one was
// absent. A value that is not a string makes std::get throw.
std::string Param(const platform::FakeAnalytics::Event* e, const std::string& key) {
  if (!e) return "(no event)";
  auto it = e->params.find(key);
  return it == e->params.end() ? "(no " + key + ")" : std::get<std::string>(it->second);
}
}  // namespace

TEST_F(ShellFixture, SplashPlaysOnceThenTheHomeLayerOpensAndTheMusicStarts) {
  SceneManager::LoadSceneAsync(content::scenes::kStartupSceneIndex);
  tw.Step();
  // Nothing has created the plugin object before this point; the start-up scene does it in its
  // first frame.
  ASSERT_NE(facade(), nullptr);
  EXPECT_TRUE(StepUntil([this] { return InScene(content::scenes::kSelectionSceneIndex); }, 5));
  // Arriving earlier would mean that the film was cut short.
  EXPECT_GE(tw.time(), 3.0);  // the film is 3 s long
  ASSERT_TRUE(StepUntil([] { return HomeShown(); }, 2));
  ASSERT_TRUE(StepUntil([this] { return tw.log().Contains("IsShowHomeScreen : True"); }, 2));
  auto* music = facade()->audioHandler()->bgSource();
  ASSERT_TRUE(music->clip());
  EXPECT_EQ(music->clip()->Name(), "Babies ( looped )");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(ReceivedCallingManager::instance()->doRecieveCall);  // no call over the home layer
  tw.StepSeconds(5);
  // A second run of the start-up would load the clip again, so one load after five more seconds
  // shows that it ran once.
  EXPECT_EQ(tw.log().Count("Loading asset: Babies ( looped ).wav"), 1);
  EXPECT_TRUE(InScene(content::scenes::kSelectionSceneIndex));
}

// Without a playable film the splash picture stands in for it, and the app goes on as
// after the film: music, and a game list that opens games.
class SplashWithoutFilm : public ShellFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SplashWithoutFilm, ShowsThePictureForTheFilmsLengthThenGoesOnAsAfterTheFilm) {
  fs::path streaming = data.path / "assets" / "StreamingAssets";
  fs::create_directories(streaming);
  // The damaged case puts plain text under the film's name, so opening fails on the content; the
  // missing case leaves the folder empty.
  if (std::string(GetParam()) == "damaged")
    std::ofstream(streaming / "Bramlet Splash Screen Portrait.mp4") << "not a film at all";
  auto& folders = engine::platform::Services::Folders();
  // Has to happen before the scene loads, so that the film is looked for in the test's folder.
  folders.SetAssetDir(data.path / "assets");
  SceneManager::LoadSceneAsync(content::scenes::kStartupSceneIndex);
  tw.Step(3);
  ASSERT_TRUE(StepUntil([this] { return tw.log().Contains("showing the splash picture instead"); }, 1));
  EXPECT_NE(GameObject::Find("SplashPicture"), nullptr);
  // 2.5 s is still short of the film's 3 s, so leaving by now would be too early.
  tw.StepSeconds(2.5f);
  EXPECT_TRUE(InScene(content::scenes::kStartupSceneIndex));  // the picture stays its time
  ASSERT_TRUE(StepUntil([this] { return InScene(content::scenes::kSelectionSceneIndex); }, 2));
  ASSERT_TRUE(StepUntil([this] { return facade()->audioHandler()->bgSource()->isPlaying(); }, 3));
  EXPECT_EQ(facade()->audioHandler()->bgSource()->clip()->Name(), "Babies ( looped )");
  // The list is alive: its buttons are wired to their games.
  ASSERT_TRUE(StepUntil([this] { return tw.log().Contains("IsShowHomeScreen : True"); }, 3));
  // Sets the flag directly instead of playing the switch-over from the home layer.
  VedeZerEdodoz::GameConstants::isShowHomeScreen = false;
  Press("SelectionScreen/MidViewPort/MidContent/Puzzle");
  EXPECT_EQ(CategoryManager::SelectedCategory, "Puzzle");
}

INSTANTIATE_TEST_SUITE_P(Splash, SplashWithoutFilm, ::testing::Values("missing", "damaged"));

TEST_F(ShellFixture, PlayObjectFiresOnceForATouchThatBeginsAndEndsOnIt) {
  OpenSelectionScene(true);
  ASSERT_TRUE(HomeShown());
  auto* play = Find<SelectionScreenPlayButton>("PlayButton");
  // The play object lives in the world, so its position is projected to the screen, where touches
  // are injected.
  Vec3 s = Camera::main()->WorldToScreenPoint(play->transform().position());
  Vec2 onPlay{s.x, s.y};

  // Slides off before lifting: nothing.
  Input::InjectDown(0, onPlay);
  tw.Step();
  // Moving 700 pixels away takes the finger off the object before it lifts.
  Input::InjectMove(0, {onPlay.x, onPlay.y + 700});
  tw.Step();
  Input::InjectUp(0);
  // Leaves time for a delayed reaction to show, so that a late switch-over would be caught too.
  tw.StepSeconds(1.5f);
  EXPECT_FALSE(play->playButtonTapped);

  // While a gate opened from the settings button is up, the play object ignores touches.
  GameConstants::isParentalGateOpen = true;
  // One complete tap: down in the first pass, up in the second, each seen in its own frame.
  for (int i = 0; i < 2; ++i) {
    (i ? Input::InjectUp(0) : Input::InjectDown(0, onPlay));
    tw.Step();
  }
  tw.StepSeconds(1.5f);
  EXPECT_FALSE(play->playButtonTapped);
  GameConstants::isParentalGateOpen = false;

  // Two quick taps make one switch-over: the selection screen speeds up once (x1.5).
  for (int i = 0; i < 4; ++i) {
    (i % 2 ? Input::InjectUp(0) : Input::InjectDown(0, onPlay));
    // Stepping after every touch gives four separate frames: down, up, down, up.
    tw.Step();
  }
  EXPECT_TRUE(play->playButtonTapped);
  ASSERT_TRUE(StepUntil([] { return !HomeShown(); }, 3));
  auto* anim = Find<MarlowbySelectionScreenAnimController>("SelectionScreen");
  // One speed-up turns 0.8 s into about 0.533 s; a second would divide again and give about 0.356
  // s.
  EXPECT_FLOAT_EQ(anim->bottomContentPanelAnimDuration, 0.8f / 1.5f);
  auto* call = ReceivedCallingManager::instance();
  EXPECT_TRUE(call->doRecieveCall);
  // The countdown begins with the switch to the list, so it is still within a few frames of its
  // full 30 s.
  EXPECT_NEAR(call->currentRecieveCallTimer, 30, 0.1);
}

TEST_F(ShellFixture, ChoosingAGameStoresItsNameAndPlacesItsTemplateInTheFrame) {
  // Registered before the game is chosen, because the frame looks the template up by the chosen
  // name, with a leading slash and the prefab ending. The stub's offset shows later whether
  // placing it keeps the template's own position.
  AssetCatalog::Current().RegisterTemplate("/AnimalCalling.prefab", {"GamePrefabs"}, [](Transform* parent) {
    auto* game = GameObject::Create("StubGame", parent);
    game->transform().SetLocalPosition({1, 2, 0});
    return game;
  });
  OpenSelectionScene(false);
  int reveals = 0;
  // The event is static and the handler captures a local by reference, so it must be removed
  // before the test returns or a later reveal would write to a dead variable.
  auto id = GameScreenHandler::OnSceneReveal().Add([&reveals] { ++reveals; });

  Press("SelectionScreen/MidViewPort/MidContent/AnimalCalling");
  EXPECT_EQ(CategoryManager::SelectedCategory, "AnimalCalling");
  EXPECT_FALSE(ReceivedCallingManager::instance()->doRecieveCall);
  EXPECT_TRUE(facade()->IsTouchBlockEnabled());  // no second choice while the curtain closes

  ASSERT_TRUE(StepUntil([] { return GameScreenHandler::IsGameSceneRevealed(); }, 5));
  GameObject* game = GameObject::Find("Tossip/StubGame");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(reveals, 1);
  EXPECT_EQ(Param(LastEvent("games_clicked"), "game_name"), "AnimalCalling");
  // Two more seconds give a repeated reveal the chance to show up in the count.
  tw.StepSeconds(2);
  EXPECT_EQ(reveals, 1);
  GameScreenHandler::OnSceneReveal().Remove(id);
}

TEST_F(ShellFixture, GameWithoutTemplateOpensTheEmptyFrameAndBackReturnsToTheList) {
  OpenSelectionScene(false);
  // A two-word name: looked up with its space, reported without it.
  CategoryManager::SelectedCategory = "Animal Calling";
  // The frame takes its game from SelectedCategory, so the name has to be set before the switch.
  facade()->SwitchSceneAndWait(GameScene::GameScreen);
  ASSERT_TRUE(StepUntil([] { return GameScreenHandler::IsGameSceneRevealed(); }, 5));
  EXPECT_TRUE(tw.log().Contains("No asset found: /Animal Calling.prefab"));
  EXPECT_EQ(GameObject::Find("Tossip")->transform().childCount(), 0);
  EXPECT_EQ(Param(LastEvent("games_clicked"), "game_name"), "AnimalCalling");
  EXPECT_TRUE(SelectionScreenHandler::LoadingFromGameScreen);

  // The frame still celebrates: 20 stars over the visible area, in front of the game.
  auto* frame = GameScreenHandler::Instance();
  // The half height of 7.68 units times the portrait ratio 1080 / 1920 gives a half width of 4.32.
  EXPECT_NEAR(frame->_xMax, 7.68f * 1080 / 1920, 0.01f);
  EXPECT_NEAR(frame->_xMin, -frame->_xMax, 0.01f);
  GameScreenHandler::VictoryAnim();
  auto stars = tw.world().FindObjectsOfType<VictoryStar>();
  ASSERT_EQ(stars.size(), 20u);
  for (auto* star : stars) {
    Vec3 p = star->transform().position();
    EXPECT_TRUE(p.x >= frame->_xMin && p.x <= frame->_xMax && p.y >= frame->_yMin && p.y <= frame->_yMax);
    EXPECT_EQ(p.z, GameScreenHandler::kStarZ);
  }
  tw.StepSeconds(2);
  EXPECT_TRUE(tw.world().FindObjectsOfType<VictoryStar>().empty());  // each removes itself

  // Games reach the frame through the kit: the back button and multi-touch for this game.
  GameFrame::HideBackButton();
  EXPECT_FALSE(GameObject::Find("GameFrame/BackButton"));
  GameFrame::ShowBackButton();
  // Turned on here so that the check after returning proves the list turns it off again.
  GameFrame::EnableMultiTouch();
  EXPECT_TRUE(engine::Input::multiTouchEnabled());

  // With the steps before it, the stay comes to a little over 42 s, which falls in the 30 to 60
  // second event.
  tw.StepSeconds(40);
  // The first opening of the list logged the same home screen line; without clearing, the wait
  // below would end at once on the old one.
  tw.log().Clear();
  Press("GameFrame/BackButton");
  // The flag drops on the press itself, before the scene has changed.
  EXPECT_FALSE(GameScreenHandler::IsGameSceneRevealed());
  EXPECT_EQ(Param(LastEvent("game_length"), "sec_30_60"), "AnimalCalling");
  ASSERT_TRUE(StepUntil([this] { return InScene(content::scenes::kSelectionSceneIndex); }, 3));
  ASSERT_TRUE(StepUntil([this] { return tw.log().Contains("IsShowHomeScreen : False"); }, 3));
  EXPECT_TRUE(tw.log().Contains("Perform only Selection screen Anim when back from game scene "));
  EXPECT_FALSE(engine::Input::multiTouchEnabled());  // two fingers never reach the list
  EXPECT_TRUE(tw.log().Contains("Rate us Logic "));
  EXPECT_FALSE(HomeShown());
  EXPECT_TRUE(ReceivedCallingManager::instance()->doRecieveCall);
  // Coming back from a game runs the panel animation in 0.4 s, half of the 0.8 s that the play
  // object's speed-up starts from.
  EXPECT_FLOAT_EQ(
      Find<MarlowbySelectionScreenAnimController>("SelectionScreen")->bottomContentPanelAnimDuration, 0.4f);

  // The list's own back button goes home: the scene reloads on the home layer.
  tw.StepSeconds(3);
  Press("SelectionScreen/NotificationPanel/BackButton");
  EXPECT_TRUE(GameConstants::isShowHomeScreen);
  // The call is disarmed on the press, before the reload, so it cannot ring over the home layer.
  EXPECT_FALSE(ReceivedCallingManager::instance()->doRecieveCall);
  EXPECT_TRUE(StepUntil([] { return HomeShown(); }, 4));
}

TEST_F(ShellFixture, CrossPromotionEntryOpensItsAddressAndStaysOnTheList) {
  fs::create_directories(data.path);
  fs::path doc = data.path / "Category.json";
  std::ofstream(doc) << R"({"categoryButtons":[
      {"categoryName":"CrossPromotion_Tossip","categoryType":"https://play.google.com/store/apps/details?id=x"},
      {"categoryName":"CrossPromotion_Broken","categoryType":"not an address"},
      {"categoryName":"Stub","categoryType":""}]})";
  // Added before the scene opens, so that the list is built from these three entries.
  AssetCatalog::Current().Add({"Category.json", {"Json"}, "TextAsset", doc.string(), "{}"});
  OpenSelectionScene(false);
  // A marker value: the links must leave it alone, and only the real game entry may replace it.
  CategoryManager::SelectedCategory = "Before";

  // A link out of the app from the child's list waits behind the parental gate.
  Press("SelectionScreen/MidViewPort/MidContent/CrossPromotion_Tossip");
  // The gate has had time to appear, yet no address may open until it is passed.
  tw.StepSeconds(0.6f);
  EXPECT_TRUE(opener->Opened().empty());
  PassGate();
  Press("SelectionScreen/MidViewPort/MidContent/CrossPromotion_Broken");
  PassGate();
  // Long enough for a wrongly started scene change to reach the log.
  tw.StepSeconds(3);
  ASSERT_EQ(opener->Opened().size(), 1u);
  EXPECT_EQ(opener->Opened()[0], "https://play.google.com/store/apps/details?id=x");
  auto lines = tw.log().Matching("CrossPromotion");
  // Matching also returns longer lines that contain the word, so only exact ones are counted: one
  // for each link, the broken one included.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "CrossPromotion"), 2);
  EXPECT_EQ(CategoryManager::SelectedCategory, "Before");
  EXPECT_FALSE(tw.log().Contains("Scene Loaded."));

  // An empty type marks an ordinary game, which is stored as the choice without passing a gate.
  Press("SelectionScreen/MidViewPort/MidContent/Stub");
  EXPECT_EQ(CategoryManager::SelectedCategory, "Stub");
}
