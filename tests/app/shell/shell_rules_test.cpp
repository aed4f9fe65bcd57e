/*
 * Tests the rules behind the app's screens: play-time buckets, the clock, the rating prompt, the
 * selection screen's entry animation and the reading of category documents. Pure functions are
 * checked with tables of cases. The rest run in a test world whose time moves only by explicit
 * steps, and the log often serves as the evidence of what happened. The fixture gives each test an
 * empty preference folder and resets the static state that would otherwise carry over.
 * EntryAnimation extends it with a small selection screen that can be built again within one test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/shell/CategoryButtons.h"
#include "app/shell/CurrentTimeScript.h"
#include "app/shell/GameScreenHandler.h"
#include "app/shell/HomeSelectionToggleController.h"
#include "app/shell/MarlowbySelectionScreenAnimController.h"
#include "app/shell/SelectionScreenHandler.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A clean data folder per test, so stored keys start absent.
struct ShellRules : ::testing::Test {
  fs::path data = fs::temp_directory_path() / ("wendrix-shell-rules-" + std::to_string(::getpid()));
  engine::testing::TestWorld tw;

  void SetUp() override {
    fs::remove_all(data);
    auto folders = std::make_unique<platform::AppFolders>(WENDRIX_ASSET_DIR);
    folders->SetPersistentDataPath(data);
    platform::Services::Install(std::move(folders));
    // The store is reopened only after the new folder is installed, so the keys are read from
    // there.
    PlayerPrefs::Reopen();
    // These are static and outlive the handler, so a count left by one test would shift the
    // prompts in the next.
    SelectionScreenHandler::_rateUsCounter = 0;
    SelectionScreenHandler::LoadingFromGameScreen = false;
  }
  void TearDown() override {
    // The clock test stores a lambda that refers to one of its own locals. Clearing the static
    // hook keeps later tests from calling it.
    CurrentTimeScript::localTime = nullptr;
    platform::Services::Reset();
    PlayerPrefs::Reopen();
    fs::remove_all(data);
  }

  // The cast relies on Create giving the object a RectTransform when its last argument is true.
  RectTransform* Rect(const std::string& name, Transform* parent, Vec2 size) {
    auto* go = GameObject::Create(name, parent, true);
    auto* r = static_cast<RectTransform*>(&go->transform());
    r->SetSizeDelta(size);
    return r;
  }
};
}  // namespace

// Upper bounds belong to the lower bucket: exactly 30 s is still "0_30", while 30.5 s is "30_60".
// The same holds at 60 and 120.
TEST(GameScreenPlayTime, ReportsTheStayInItsBucket) {
  struct Case {
    double seconds;
    const char* bucket;
  } cases[] = {{0, "0_30"},      {30, "0_30"},    {30.5, "30_60"},   {60, "30_60"},
               {60.5, "60_120"}, {120, "60_120"}, {121, "120_above"}};
  for (auto c : cases) EXPECT_EQ(GameScreenHandler::PlayTimeBucket(c.seconds), c.bucket) << c.seconds;
  // Spaces are dropped everywhere, including doubled ones and those at both ends.
  EXPECT_EQ(GameScreenHandler::WithoutSpaces(" Animal  Calling "), "AnimalCalling");
}

TEST(PhoneClock, PadsHoursAndMinutesAndShowsTwentyFourHours) {
  struct Case {
    int hour, minute;
    const char* shown;
  } cases[] = {{0, 0, "00:00"}, {9, 7, "09:07"}, {12, 30, "12:30"}, {23, 59, "23:59"}};
  for (auto c : cases) {
    std::tm t{};
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    EXPECT_EQ(CurrentTimeScript::Format(t), c.shown);
  }
}

TEST_F(ShellRules, ClockShowsTheTimeAtOnceThenEverySixtySeconds) {
  int minute = 5;
  // The hook stands in for the system clock, so the test decides which minute the component sees.
  CurrentTimeScript::localTime = [&minute] {
    std::tm t{};
    t.tm_hour = 7;
    t.tm_min = minute;
    return t;
  };
  auto* go = GameObject::Create("Clock", nullptr, true);
  // The text goes on first because the clock writes to it while being added: the next check passes
  // without a step.
  auto* text = go->AddComponent<Text>();
  go->AddComponent<CurrentTimeScript>();
  EXPECT_EQ(text->text(), "07:05");
  minute = 6;  // the real minute turns over, but the clock keeps its own 60 s beat
  tw.StepSeconds(59);
  EXPECT_EQ(text->text(), "07:05");
  // This brings the total to 60.1 s, just past the beat, so the new minute is picked up now.
  tw.StepSeconds(1.1f);
  EXPECT_EQ(text->text(), "07:06");
}

// Each case plays a series of returns from a game and notes which of them added the expected log
// line. Only every third return may do so, hence two lines in six returns. For a player who has
// already rated, the line counted is the one saying so, not a prompt.
TEST_F(ShellRules, RateUsPromptsOnEveryThirdReturnFromAGame) {
  auto* handler = GameObject::Create("Selection")->AddComponent<SelectionScreenHandler>();
  struct Case {
    const char* name;
    int rated, nativeShown;
    int returns;
    const char* expected;  // the prompt line, or "" for none
    int prompts;
  } cases[] = {
      {"store prompt on the 3rd and 6th return", 0, 0, 6, "Show Native Rate Us", 2},
      {"already rated: never prompted", 1, 0, 6, "Already Rated", 2},
      {"store prompt used three times: the app's own dialog", 0, 3, 3, " Gp Show Custom Rate Us", 1},
  };
  for (auto c : cases) {
    // Every case counts from zero, otherwise its third return would depend on the case before it.
    SelectionScreenHandler::_rateUsCounter = 0;
    PlayerPrefs::SetInt("Rated", c.rated);
    PlayerPrefs::SetInt("NativeCounterPref", c.nativeShown);
    tw.log().Clear();
    std::vector<int> promptedAt;
    for (int r = 1; r <= c.returns; ++r) {
      int before = tw.log().Count(c.expected);
      // RateUsLogic clears this flag, so it has to be set again before every call.
      SelectionScreenHandler::LoadingFromGameScreen = true;
      handler->RateUsLogic();
      EXPECT_FALSE(SelectionScreenHandler::LoadingFromGameScreen) << c.name;
      if (tw.log().Count(c.expected) > before) promptedAt.push_back(r);
    }
    EXPECT_EQ(static_cast<int>(promptedAt.size()), c.prompts) << c.name;
    for (int r : promptedAt) EXPECT_EQ(r % 3, 0) << c.name << " prompted at return " << r;
    // This line appears on every return from a game, whether or not that return prompts.
    EXPECT_EQ(tw.log().Count("Rate us Logic "), c.returns) << c.name;
  }
  // The last case began with 3 stored and went through one prompt, so an unchanged 3 shows that
  // the custom dialog left the counter alone.
  EXPECT_EQ(PlayerPrefs::GetInt("NativeCounterPref"), 3);  // the dialog does not count as a store prompt

  // Not coming from a game: nothing happens and the count does not move.
  tw.log().Clear();
  // Two is one short of a prompt, so a call that was wrongly counted would show up at once.
  SelectionScreenHandler::_rateUsCounter = 2;
  handler->RateUsLogic();
  EXPECT_FALSE(tw.log().Contains("Rate us Logic "));
  EXPECT_EQ(SelectionScreenHandler::_rateUsCounter, 2);
}

// The selection screen's entry animation over a list three times as tall as its view.
struct EntryAnimation : ShellRules {
  MarlowbySelectionScreenAnimController* anim = nullptr;
  HomeSelectionToggleController* toggle = nullptr;

  // Creates the screen inside Instantiate's callback, so the animation has its panels assigned
  // before the callback returns. The step that follows lets the components start, and tests rely
  // on the panels being in their starting places when Build returns.
  void Build() {
    tw.world().Instantiate(
        [this](Transform*) {
          RectTransform* root = Rect("Selection", nullptr, {1080, 1920});
          RectTransform* view = Rect("View", root, {1000, 1000});
          RectTransform* content = Rect("Content", view, {1000, 3000});
          // With the pivot at the top edge, position 0 shows the start of the list and a larger y
          // scrolls further down it.
          content->SetPivot({0.5f, 1});
          for (int i = 0; i < 3; ++i) Rect("Game" + std::to_string(i), content, {300, 300});
          anim = root->gameObject().AddComponent<MarlowbySelectionScreenAnimController>();
          anim->notificationPanel = Rect("Top", root, {1080, 200});
          anim->bottomContentPanel = Rect("Bottom", root, {1080, 300});
          anim->midContentParent = content;
          anim->midViewPortParent = view;
          toggle = GameObject::Create("Toggle")->AddComponent<HomeSelectionToggleController>();
          return &root->gameObject();
        },
        nullptr);
    tw.Step();
  }
};

TEST_F(EntryAnimation, FirstVisitScrollsDownAndBackOnceAndIsStored) {
  Build();
  anim->PerformAnim(1);
  // Buttons start popping after 0.8 s; 3 x 0.05 s apart; the wiggle 0.4 s later.
  tw.StepSeconds(1.4f);
  // The delays add up to 0.8 + 0.15 + 0.4 = 1.35 s, so at 1.4 s the scroll has only just been set
  // up.
  ASSERT_TRUE(tw.log().Contains("startScrollVal : 0"));
  // The key is already stored at this point, long before the scroll has finished.
  EXPECT_EQ(PlayerPrefs::GetInt(MarlowbySelectionScreenAnimController::kFirstTimeShowAllGameKey), 1);
  tw.StepSeconds(0.55f);
  // The end value is the hidden part of the list: 3000 of content less 1000 of view leaves 2000.
  EXPECT_TRUE(tw.log().Contains("endScrollVal : 2000"));
  EXPECT_TRUE(tw.log().Contains("timeToScroll : 4"));
  // The 4 s scroll began before this step, so 4.1 s is enough to reach the bottom. The following
  // 4.6 s cover the way back.
  tw.StepSeconds(4.1f);
  EXPECT_NEAR(anim->midContentParent->anchoredPosition().y, 2000, 1);
  tw.StepSeconds(4.6f);
  EXPECT_NEAR(anim->midContentParent->anchoredPosition().y, 0, 1);

  // The next visit (a new load of the scene) finds the key and does not scroll.
  tw.log().Clear();
  // Destruction takes effect with the next step, so the old screen is gone before the new one is
  // built. The preferences are left as they are, which is what makes this a second visit.
  Destroy(&anim->gameObject());
  tw.Step();
  Build();
  anim->PerformAnim(1);
  tw.StepSeconds(6);
  EXPECT_FALSE(tw.log().Contains("startScrollVal"));
  EXPECT_EQ(anim->midContentParent->anchoredPosition().y, 0);
}

TEST_F(EntryAnimation, RunsFasterFromTheHomeLayerAndFasterStillAfterAGame) {
  struct Case {
    float speed;
    float bottomRowArrives;  // seconds: 0.8 / speed
  } cases[] = {{1.5f, 0.8f / 1.5f}, {2, 0.4f}};
  // Speed divides the delay: 0.8 / 1.5 is about 0.53 s and 0.8 / 2 is 0.4 s. Each arrival is
  // bracketed by looking 0.05 s before it and 0.05 s after it.
  for (auto c : cases) {
    Build();
    EXPECT_EQ(anim->bottomContentPanel->anchoredPosition().y, -350);  // placed out of view when it starts
    EXPECT_EQ(anim->notificationPanel->anchoredPosition().y, 100);
    anim->PerformAnim(c.speed);
    tw.StepSeconds(c.bottomRowArrives - 0.05f);
    // The toggle must not report the home screen as disabled until the bottom row is in place.
    EXPECT_FALSE(toggle->GetDIsableHomeScreen()) << c.speed;
    tw.StepSeconds(0.1f);
    EXPECT_TRUE(toggle->GetDIsableHomeScreen()) << c.speed;
    EXPECT_EQ(anim->bottomContentPanel->anchoredPosition().y, 0) << c.speed;
    EXPECT_EQ(anim->notificationPanel->anchoredPosition().y, 0) << c.speed;
    // Both objects go, since Build creates a new screen and a new toggle for the next speed.
    Destroy(&anim->gameObject());
    Destroy(&toggle->gameObject());
    tw.Step();
  }
}

// A category document with entries of the wrong kinds: every entry that reads keeps its
// button, and each one that does not says so.
TEST(CategoryDocument, EntriesOfTheWrongKindAreLoggedAndTheRestRead) {
  // The world has to exist before the document is read, because its log is where the complaints
  // are looked up.
  engine::testing::TestWorld tw;
  auto doc = CategoryButtons::FromJson(R"({"categoryButtons": [
      {"categoryName": "Puzzle", "categoryType": ""},
      {"categoryName": 7},
      "Painting",
      {"categoryName": "Balloons", "categoryType": ["x"]}]})");
  // Unreadable entries keep their slot with empty fields, so positions still match those in the
  // document.
  ASSERT_EQ(doc.categoryButtons.size(), 4u);
  EXPECT_EQ(doc.categoryButtons[0].categoryName, "Puzzle");
  EXPECT_EQ(doc.categoryButtons[1].categoryName, "");
  EXPECT_EQ(doc.categoryButtons[2].categoryName, "");
  // A bad type does not cost the entry its name: fields are read independently.
  EXPECT_EQ(doc.categoryButtons[3].categoryName, "Balloons");
  // Entry numbers in the messages count from 0, and the brackets name the kind of value found.
  EXPECT_TRUE(tw.log().Contains("entry 1 has a \"categoryName\" that is not text (number)"));
  EXPECT_TRUE(tw.log().Contains("entry 2 is not an object"));
  EXPECT_TRUE(tw.log().Contains("entry 3 has a \"categoryType\" that is not text (array)"));

  tw.log().Clear();
  // An object in place of the list is treated like a missing list: the result is empty and the log
  // says so.
  EXPECT_TRUE(CategoryButtons::FromJson(R"({"categoryButtons": {"a": 1}})").categoryButtons.empty());
  EXPECT_TRUE(tw.log().Contains("has no \"categoryButtons\" list"));
}
