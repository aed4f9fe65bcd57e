#include "app/shell/SplashScreenHandler.h"

#include "app/plugin/PluginManager.h"
#include "app/util/addressables/AddressablesHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"

using VedeZerEdodoz::PluginManager;

void SplashScreenHandler::Start() {
  // The app ships no sprite atlases (every picture is its own baked sprite), so that
  // label is not indexed: asking for it would only log that nothing carries it.
  Kavu::AddressablesHelper::AddressablesHelper::Init({{"GamePrefabs", "GameObject"},
                                                      {"Sprites", "Sprite"},
                                                      {"Json", "TextAsset"},
                                                      {"Audios", "AudioClip"}});
  engine::VideoPlayer* player = mainCamera ? mainCamera->GetComponent<engine::VideoPlayer>() : nullptr;
  if (!player) {
    PlayWithoutFilm("no video player on the main camera");
    return;
  }
  player->playOnAwake = false;
  player->url = engine::platform::Services::Folders().StreamingAssetsPath().string() + kSplashFile;
  player->isLooping = false;
  engine::Ref<SplashScreenHandler> self = this;
  player->loopPointReached.Add([self](engine::VideoPlayer& vp) {
    if (self) self->EndReached(vp);
  });
  // A film that cannot be played must not keep the child on the splash.
  player->errorReceived.Add([self](engine::VideoPlayer&, const std::string& message) {
    if (self) self->PlayWithoutFilm(message);
  });
  player->Play();
}

void SplashScreenHandler::PlayWithoutFilm(const std::string& why) {
  if (_ended || _withoutFilm) return;
  _withoutFilm = true;
  engine::Log::Warning("Splash film: " + why + "; showing the splash picture instead");
  if (stillPicture) stillPicture->SetActive(true);
  StartRoutine(ShowStill());
}

engine::Routine SplashScreenHandler::ShowStill() {
  co_await engine::WaitForSecondsRealtime(filmSeconds);
  if (_ended) co_return;
  _ended = true;
  StartRoutine(GoOn());
}

void SplashScreenHandler::EndReached(engine::VideoPlayer&) {
  if (_ended) return;
  _ended = true;
  StartRoutine(GoOn());
}

engine::Routine SplashScreenHandler::GoOn() {
  // The music and the game list are found through the asset index, which is built a
  // label a frame from the splash's start.
  auto index = Kavu::AddressablesHelper::AddressablesHelper::WaitForInit();
  if (index) co_await engine::WaitFor(*index);
  if (auto* facade = PluginManager::Instance()) {
    facade->LoadAsset<engine::audio::AudioClip>(MainBg).OnCompleted([](const engine::AssetHandle& h) {
      auto clip = h.Result<engine::audio::AudioClip>();
      if (!clip) return;
      if (auto* f = PluginManager::Instance()) f->ChangeBgMusic(clip);
    });
  }
  engine::SceneManager::LoadSceneAsync(kSelectionSceneIndex);
}
