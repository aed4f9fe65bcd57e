// The places that offer the maker's other apps: the floating panel and the scrolling strip
// fill themselves from the catalogue (or stay hidden without one), their buttons open the
// store link (the strip also reports it), the home links pass the parental gate, and the
// more-apps screen and app-store button size themselves from the canvas.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/moreapps/CanvasCameraSetter.h"
#include "app/moreapps/FloatingMoreAppsHandler.h"
#include "app/moreapps/MoreAppsHandler.h"
#include "app/moreapps/MoreAppsHooks.h"
#include "app/moreapps/MoreAppsLinkGenerator.h"
#include "app/moreapps/MoreAppsScreenHandler.h"
#include "app/moreapps/MoreAppsScrollHandler.h"
#include "app/moreapps/PennixLandButton.h"
#include "app/util/storage/StorageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/FakeAddressOpener.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/platform/FakeHttpClient.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/gpu/Png.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace VedeZerEdodoz;
using engine::GameObject;
using engine::RectTransform;
using engine::platform::Services;
namespace fs = std::filesystem;

namespace {

constexpr const char* kServer = "https://promo.example/";

// Runs the screens against fake HTTP, address opener and analytics services, so no request leaves
// the process and each opened link or event can be read back. Services owns the fakes; the
// references here are valid until Services::Reset() in TearDown, and tests must not use them
// later.
struct MoreAppsScreens : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("wendrix-moreapps-screens-" + std::to_string(::getpid()));
  engine::testing::TestWorld tw;
  engine::platform::FakeHttpClient& http =
      Services::Install(std::make_unique<engine::platform::FakeHttpClient>());
  engine::platform::FakeAddressOpener& opener =
      Services::Install(std::make_unique<engine::platform::FakeAddressOpener>());
  engine::platform::FakeAnalytics& stats =
      Services::Install(std::make_unique<engine::platform::FakeAnalytics>());

  void SetUp() override {
    fs::remove_all(root);
    auto folders = std::make_unique<engine::platform::AppFolders>((root / "assets").string());
    folders->SetPersistentDataPath(root / "data");
    Services::Install(std::move(folders));
    engine::PlayerPrefs::Reopen();
    Library::Extensions::StorageManager::ResetLocations();
  }
  void TearDown() override {
    // The hooks outlive the test, and the lambdas put there capture its local variables by
    // reference. They are cleared so that no later test calls into variables that are gone.
    MoreAppsHooks::ParentalGate() = nullptr;
    MoreAppsHooks::PlayButtonClick() = nullptr;
    Services::Reset();
    Library::Extensions::StorageManager::ResetLocations();
    engine::PlayerPrefs::Reopen();
    fs::remove_all(root);
  }

  // A server with two apps, and the catalogue handler started against it.
  MoreAppsHandler* CatalogueOnline(bool serve = true) {
    // Without this block the fake client has no answer for the version note, and the handler finds
    // no catalogue. The caller still has to step the world: this method only prepares the answers
    // and creates the handler.
    if (serve) {
      http.SetText(std::string(kServer) + MoreAppsHandler::VersionInfoPath, 200, "1");
      http.SetText(
          std::string(kServer) + MoreAppsHandler::CatalogPath, 200,
          R"({"moreApps":[{"imageLink":"https://cdn.example/tossip.png","storeLink":"https://store.example/tossip"},
                                   {"imageLink":"https://cdn.example/missing.png","storeLink":"https://store.example/fennick"}]})");
      engine::platform::HttpResult icon;
      icon.statusCode = 200;
      icon.body = engine::gpu::EncodePng(engine::gpu::Image(8, 8, {255, 255, 0, 255}));
      http.SetResponse("https://cdn.example/tossip.png", icon);
      // Despite its name, this icon is served too, so both apps reach the list. Its name differs
      // from the store link's on purpose of the checks: analytics must report the icon name, not
      // the link.
      http.SetResponse("https://cdn.example/missing.png", icon);
    }
    auto* handler = GameObject::Create("MoreAppsHandler")->AddComponent<MoreAppsHandler>();
    handler->serverBase = kServer;
    return handler;
  }

  // Builds the smallest object tree a panel needs. The component sits on the holder and not on the
  // box it shows or hides, so hiding the box leaves the object that carries the component active.
  template <typename Panel>
  Panel* MakePanel() {
    GameObject* holder = GameObject::Create("Holder", nullptr, true);
    auto* panel = holder->AddComponent<Panel>();
    GameObject* box = GameObject::Create("MoreAppsPanel", &holder->transform(), true);
    panel->moreAppPanel = box;
    panel->contentTransform =
        static_cast<RectTransform*>(&GameObject::Create("Content", &box->transform(), true)->transform());
    // Each built button already has a click handler of its own, so a test can tell whether the
    // panel replaced the template's handlers or merely added to them.
    panel->moreAppPrefab.build = [](engine::Transform* parent) {
      GameObject* item = GameObject::Create("AppButton", parent, true);
      item->AddComponent<engine::Image>();
      item->AddComponent<engine::Button>()->onClick.Add([] { engine::Log::Info("template's own click"); });
      return item;
    };
    return panel;
  }
  static std::vector<engine::Button*> Buttons(engine::Component* panel) {
    return panel->gameObject().GetComponentsInChildren<engine::Button>(true);
  }
};

}  // namespace

// Both panels exist before the version check has failed, so they have to stay hidden and empty
// once the answer is known, not just at the start.
TEST_F(MoreAppsScreens, WithoutACatalogueNeitherPanelIsShown) {
  CatalogueOnline(false);  // nothing on the server: the version check fails
  auto* floating = MakePanel<FloatingMoreAppsHandler>();
  auto* strip = MakePanel<MoreAppsScrollHandler>();
  tw.StepSeconds(2);
  EXPECT_FALSE(floating->moreAppPanel->activeSelf());
  EXPECT_FALSE(strip->moreAppPanel->activeSelf());
  EXPECT_TRUE(Buttons(floating).empty());
  EXPECT_TRUE(Buttons(strip).empty());
  EXPECT_TRUE(tw.log().Contains("More apps not ready!"));
}

// Both panels fill themselves from the same catalogue and open the store link on a tap, but only
// the strip sends an event. The strip is created before the catalogue is ready and has to wait for
// it; the floating panel is created afterwards and has to pick up the finished list.
TEST_F(MoreAppsScreens, TheStripReportsTapsToAnalyticsAndTheFloatingPanelDoesNot) {
  CatalogueOnline();
  int clicks = 0;
  MoreAppsHooks::PlayButtonClick() = [&] { ++clicks; };
  auto* strip = MakePanel<MoreAppsScrollHandler>();
  tw.StepSeconds(1);
  ASSERT_TRUE(MoreAppsHandler::Instance()->CanShowMoreApps);
  auto* floating = MakePanel<FloatingMoreAppsHandler>();  // opened once the catalogue is ready
  tw.Step(2);

  ASSERT_TRUE(strip->moreAppPanel->activeSelf());
  ASSERT_TRUE(floating->moreAppPanel->activeSelf());
  auto stripButtons = Buttons(strip);
  ASSERT_EQ(stripButtons.size(), 2u);
  EXPECT_TRUE(stripButtons[0]->GetComponent<engine::Image>()->sprite());  // the stored icon

  // Button 1 belongs to the second catalogue entry, whose link ends in fennick and whose icon is
  // missing.png, so the opened address and the reported game name come from different fields.
  stripButtons[1]->Press();
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://store.example/fennick"}));
  ASSERT_EQ(stats.Events().size(), 1u);
  EXPECT_EQ(stats.Events()[0].name, "more_apps");
  EXPECT_EQ(std::get<std::string>(stats.Events()[0].params.at("game_name")), "missing.png");

  Buttons(floating)[0]->Press();
  EXPECT_EQ(opener.Opened().back(), "https://store.example/tossip");
  EXPECT_EQ(stats.Events().size(), 1u);  // no event from the floating panel
  // One tap on the strip and one on the floating panel: both play the click sound hook.
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(tw.log().Contains("template's own click"));  // the template's handlers were replaced
}

// The gate receives the opening step as a function and decides when to run it. The test keeps that
// function, checks that nothing has opened yet, and then calls it in place of the adult's answer.
TEST_F(MoreAppsScreens, HomeLinksOpenOnlyThroughTheParentalGate) {
  std::function<void()> waiting;
  MoreAppsHooks::ParentalGate() = [&](std::function<void()> open) { waiting = std::move(open); };
  MoreAppsLinkGenerator::OpenMoreAppLink(2);
  EXPECT_TRUE(opener.Opened().empty());
  ASSERT_TRUE(waiting);
  waiting();  // the adult answered
  ASSERT_EQ(opener.Opened().size(), 1u);
  EXPECT_EQ(opener.Opened()[0], MoreAppsLinkGenerator::GetMoreAppLink(2));
  // The referrer is a query inside another query's parameter, so its equals sign must be encoded
  // as %3D to stay part of the value.
  EXPECT_NE(opener.Opened()[0].find("referrer=utm_source%3D"), std::string::npos);
  // An index without a link gives an empty string.
  EXPECT_EQ(MoreAppsLinkGenerator::GetMoreAppLink(4), "");
}

// The free width is what the canvas has left after the panel's position and width. The button is a
// square placed in the middle of that strip, with x measured from the canvas centre: in the first
// case the strip runs from 1200 to 1920, its middle is 1560, and 1560 - 960 = 600. In the second
// it runs from 600 to 2400, and 1500 - 1200 = 300.
TEST_F(MoreAppsScreens, ScreenLayoutGivesThePlayButtonTheFreeWidth) {
  struct Case {
    const char* name;
    engine::Vec2 canvasSize;
    float panelX, panelWidth;
    float side, x;
  };
  const Case cases[] = {
      // free = 1920 - 200 - 1000 = 720 < height 1080: two thirds of the free width
      {"tall enough", {1920, 1080}, 200, 1000, 480, 600},
      // free = 2400 - 100 - 500 = 1800 > height 1000: half the height
      {"short screen", {2400, 1000}, 100, 500, 500, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    auto* canvasRt = static_cast<RectTransform*>(&canvas->transform());
    canvasRt->SetSizeDelta(c.canvasSize);
    auto* panel = static_cast<RectTransform*>(&GameObject::Create("Panel", canvasRt, true)->transform());
    panel->SetSizeDelta({c.panelWidth, 300});
    panel->SetAnchoredPosition({c.panelX, 0});
    auto* play = static_cast<RectTransform*>(&GameObject::Create("Play", canvasRt, true)->transform());
    auto* layout = canvas->AddComponent<MoreAppsScreenHandler>();
    // The references are set before the step, so the layout has them when its first frame runs.
    layout->canvas = canvasRt;
    layout->moreAppsPanel = panel;
    layout->playButton = play;
    tw.Step();
    EXPECT_FLOAT_EQ(play->rect().width, c.side);
    EXPECT_FLOAT_EQ(play->rect().height, c.side);
    EXPECT_FLOAT_EQ(play->anchoredPosition().x, c.x);
  }
  EXPECT_TRUE(tw.log().Contains("screen width: 1920, position: 200, width: 1000"));
}

// Sizes come from the canvas width, 1080, and not from its height: the button is 0.175 x 1080 =
// 189 units square and the icon inside is 0.15 x 1080 = 162 wide.
TEST_F(MoreAppsScreens, AppStoreButtonAndCanvasCameraFollowTheirScene) {
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  auto* canvasRt = static_cast<RectTransform*>(&canvas->transform());
  canvasRt->SetSizeDelta({1080, 1920});
  GameObject* buttonObject = GameObject::Create("PennixLand", canvasRt, true);
  auto* icon =
      static_cast<RectTransform*>(&GameObject::Create("Icon", &buttonObject->transform(), true)->transform());
  buttonObject->AddComponent<PennixLandButton>()->canvasRt = canvasRt;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  // The tagged camera and the canvas both exist before CanvasCameraSetter is added, so they are
  // there to be connected in the single step that follows.
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* uiCanvas = canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<CanvasCameraSetter>();
  tw.Step();

  auto* own = static_cast<RectTransform*>(&buttonObject->transform());
  EXPECT_FLOAT_EQ(own->rect().width, 0.175f * 1080);
  EXPECT_FLOAT_EQ(own->rect().height, 0.175f * 1080);
  EXPECT_FLOAT_EQ(icon->rect().width, 0.15f * 1080);
  EXPECT_EQ(uiCanvas->worldCamera(), camera);
  EXPECT_EQ(uiCanvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
}
