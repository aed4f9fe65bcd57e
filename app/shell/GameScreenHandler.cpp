/*
 * Hosts one game from loading to leaving. Awake registers the handler as the current instance and
 * as the GameFrame host, then LoadGame brings in the template, measures the screen, asks for the
 * reveal and starts the play clock. The back button ends play and reports its length, and
 * OnDestroy releases the template and withdraws both registrations. The static calls go through
 * Instance() and do nothing when no game screen exists.
 */
#include "app/shell/GameScreenHandler.h"

#include <algorithm>

#include "app/ads/AdsHandler.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "app/shell/CategoryManager.h"
#include "app/shell/SelectionScreenHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using VedeZerEdodoz::CommonSound;
using VedeZerEdodoz::GameConstants;
using VedeZerEdodoz::GameScene;
using VedeZerEdodoz::PluginManager;

engine::Ref<GameScreenHandler>& GameScreenHandler::InstanceRef() {
  static engine::Ref<GameScreenHandler> ref;
  return ref;
}

std::string GameScreenHandler::PlayTimeBucket(double seconds) {
  // Tested from the longest down, so each line needs just its lower bound. The bounds are
  // exclusive: 60 gives "30_60" and 60.5 gives "60_120".
  if (seconds > 120) return "120_above";
  if (seconds > 60) return "60_120";
  if (seconds > 30) return "30_60";
  return "0_30";
}

std::string GameScreenHandler::WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

void GameScreenHandler::Awake() {
  // Registered in Awake, before the game is created, so the game's own components can reach the
  // frame as soon as they start.
  InstanceRef() = this;
  GameFrame::Install(this);
  SelectionScreenHandler::LoadingFromGameScreen = true;
  if (auto* facade = PluginManager::Instance()) facade->PauseBgMusic();
}

void GameScreenHandler::Start() { StartRoutine(LoadGame()); }

engine::Routine GameScreenHandler::LoadGame() {
  if (auto* facade = PluginManager::Instance())
    _operationHandle =
        facade->LoadAsset<engine::ObjectTemplate>(TemplateAddress(CategoryManager::SelectedCategory));
  co_await engine::WaitFor(_operationHandle);
  // A failed load skips just this step; the reveal below still runs, so the curtain does not stay
  // closed over an empty frame.
  if (auto game = _operationHandle.Result<engine::ObjectTemplate>(); game && game->build)
    game->Instantiate(tossipTransform.Get());

  MeasureScreen();
  if (auto* facade = PluginManager::Instance()) {
    // The action captures nothing, so it does not depend on this handler still existing when the
    // reveal ends.
    facade->RevealScene()->OnEnd = [] { GameFrame::NotifyRevealed(); };
  }
  // Spaces are removed for the statistics alone; the template address above uses the name as it
  // is.
  std::string name = WithoutSpaces(CategoryManager::SelectedCategory);
  engine::platform::Services::Stats().LogEvent("games_clicked", {{"game_name", name}});
  engine::Log::Info("games_clicked game_name : " + name);
  // Set after the load, so loading time is not counted as play.
  _sessionStart = engine::Time().realtimeSinceStartup();
}

void GameScreenHandler::MeasureScreen() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    auto all = engine::Camera::allCameras();
    cam = all.empty() ? nullptr : all.front();
  }
  _mainCam = cam;
  // Without a camera the edges keep their initial 0, and victory stars then gather at the origin.
  if (!cam) return;
  // Three corners give all four edges as long as the camera is not rotated. An orthographic view
  // of 1080 by 1920 pixels, centred on the origin with a half-height of 5, gives y from -5 to 5
  // and x from -2.8125 to 2.8125.
  engine::Vec3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 0});
  engine::Vec3 bottomRight = cam->ScreenToWorldPoint({static_cast<float>(cam->pixelWidth()), 0, 0});
  engine::Vec3 topLeft = cam->ScreenToWorldPoint({0, static_cast<float>(cam->pixelHeight()), 0});
  _xMin = bottomLeft.x;
  _yMin = bottomLeft.y;
  _xMax = bottomRight.x;
  _yMax = topLeft.y;
}

void GameScreenHandler::OnBackButtonClick() {
  // Also stops a LoadGame that is still waiting, which could otherwise create the game and open
  // the curtain during the switch.
  StopAllRoutines();
  engine::tween::KillAll(false);
  // From here IsGameSceneRevealed() is false, while the game's objects still exist.
  GameFrame::NotifyLeaving();
  if (auto* facade = PluginManager::Instance()) {
    facade->PlaySound(CommonSound::ButtonClick);
    facade->SwitchSceneAndWait(GameScene::SelectionScreen);
  }
  GameConstants::isShowHomeScreen = false;
  // SceneHandler looks at its ad flag after the new scene has loaded, so asking once the switch
  // has begun is early enough.
  if (auto* facade = PluginManager::Instance()) facade->SetIsShowAd(true);

  double stay = engine::Time().realtimeSinceStartup() - _sessionStart;
  // The bucket becomes the parameter's name and the game its value: 75 seconds gives "sec_60_120".
  std::string bucket = "sec_" + PlayTimeBucket(stay);
  std::string name = WithoutSpaces(CategoryManager::SelectedCategory);
  engine::platform::Services::Stats().LogEvent("game_length", {{bucket, name}});
  engine::Log::Info("game_length " + bucket + " : " + name);
}

void GameScreenHandler::VictoryAnim() {
  GameScreenHandler* self = Instance();
  if (!self) return;
  auto& random = engine::Random::Shared();
  for (int i = 0; i < kVictoryStars; ++i) {
    // y is drawn before x; swapping them would change the positions a given seed produces.
    float y = random.Range(self->_yMin, self->_yMax);
    float x = random.Range(self->_xMin, self->_xMax);
    SpawnStar(engine::Vec3{x, y, 0});
  }
}

void GameScreenHandler::SpawnStar(engine::Vec3 starPos) {
  GameScreenHandler* self = Instance();
  if (!self || !self->starPrefab.build) return;
  engine::GameObject* star = self->starPrefab.Instantiate(nullptr);
  if (!star) return;
  // The caller's z is replaced, so all stars share one depth: (1, 2, 5) lands at (1, 2, -2).
  star->transform().SetPosition({starPos.x, starPos.y, kStarZ});
  star->transform().SetRotation({});
}

void GameScreenHandler::ChangeUpperPanelImage(std::shared_ptr<engine::Sprite> uSprite) {
  if (_upperPanelImage) _upperPanelImage->SetSprite(std::move(uSprite));
}

void GameScreenHandler::SetUpperPanelColor(engine::Color upperPanelColor) {
  if (_upperPanelImage) _upperPanelImage->SetColor(upperPanelColor);
}

// Gives 0 when there is no image or it has no rectangle, so callers can use the result in layout
// sums without a test.
float GameScreenHandler::GetUpperPanelImageHeight() const {
  auto* rect = _upperPanelImage ? _upperPanelImage->rectTransform() : nullptr;
  return rect ? rect->rect().height : 0;
}

void GameScreenHandler::SetBgColor(engine::Color bgColor) {
  // A game may dress the frame while its template is being made, before the measure.
  engine::Camera* cam = _mainCam ? _mainCam.Get() : engine::Camera::main();
  if (cam) cam->backgroundColor = bgColor;
}

void GameScreenHandler::EnableMultiTouch() { GameFrame::EnableMultiTouch(); }

float GameScreenHandler::BannerStripPixels() const { return VedeZerEdodoz::Scripts::AdsHandler::BannerStripPixels(); }

void GameScreenHandler::SetBackButtonVisible(bool visible) {
  if (backButton) backButton->SetActive(visible);
}

void GameScreenHandler::ShowBackButton() {
  if (auto* self = Instance()) self->SetBackButtonVisible(true);
}

void GameScreenHandler::HideBackButton() {
  if (auto* self = Instance()) self->SetBackButtonVisible(false);
}

void GameScreenHandler::OnDestroy() {
  if (auto* sounds = SoundManager::Instance()) sounds->PauseBgMusic();
  // Ends the pause that Awake began.
  if (auto* facade = PluginManager::Instance()) facade->PlayBgMusic();
  // Held until now because the handle keeps the template loaded while its game is in use; the test
  // covers a screen closed before loading began.
  if (_operationHandle.IsValid()) _operationHandle.Release();
  // A newer game screen may already have registered itself in its Awake; clearing without this
  // test would remove that one.
  if (InstanceRef().Get() == this) InstanceRef().Reset();
  GameFrame::Uninstall(this);
  GameFrame::EndMultiTouch();
}
