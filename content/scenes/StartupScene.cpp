/*
 * Builds the start-up scene: the plugin object, the looping music source with its sound manager,
 * and the splash. The splash plays a film into a texture that a full-screen image shows, with a
 * hidden still picture beside it. The SplashScreenHandler is given the camera, which also carries
 * the video player, and the still.
 */
#include <nlohmann/json.hpp>

#include "app/plugin/audio/SoundManager.h"
#include "app/shell/SplashScreenHandler.h"
#include "content/scenes/ShellScenes.h"
#include "content/templates/plugin/PluginObject.h"
#include "content/templates/shell/ShellAssets.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace content::scenes {

using namespace engine;
using namespace content::templates::shell;

namespace {
constexpr Color kSplashBackground{0.16f, 0.11f, 0.38f, 1};

// The film's picture size, from its catalogue entry; the texture it plays into must match.
Vec2 FilmSize() {
  // Parsing runs with exceptions off, so text that is not JSON yields a discarded value, fails
  // is_object and falls through to the default. A missing, zero or negative width or height does
  // the same.
  if (const AssetLocation* l = AssetCatalog::Current().Find(SplashScreenHandler::kSplashFile)) {
    auto meta = nlohmann::json::parse(l->meta, nullptr, false);
    if (meta.is_object() && meta.value("width", 0) > 0 && meta.value("height", 0) > 0)
      return {static_cast<float>(meta["width"].get<int>()), static_cast<float>(meta["height"].get<int>())};
  }
  return {540, 960};
}

void BuildSoundManager() {
  auto* go = GameObject::Create("SoundManager");
  go->AddComponent<AudioSource>()->SetLoop(true);  // the games' music
  go->AddComponent<SoundManager>();
}

void BuildSplash() {
  Camera* camera = MainCamera(kSplashBackground);
  auto* player = camera->gameObject().AddComponent<VideoPlayer>();
  Vec2 film = FilmSize();
  // Without a graphics device the player keeps no target texture, and the image below has to cope
  // with that.
  if (auto* device = RenderSystem::CurrentDevice())
    player->targetTexture =
        device->CreateTexture(gpu::Image(static_cast<int>(film.x), static_cast<int>(film.y)));

  Canvas* canvas = CameraCanvas(nullptr, "SplashCanvas", *camera, 0);
  RectTransform* screen = content::ui::Stretch(canvas->transform(), "Film");
  auto* picture = screen->gameObject().AddComponent<RawImage>();
  picture->SetTexture(player->targetTexture);
  // White leaves the film's own colours unchanged. With no texture the image takes the background
  // colour instead, so it blends into the splash rather than showing as a white sheet.
  picture->SetColor(player->targetTexture ? Color::White() : kSplashBackground);
  picture->SetRaycastTarget(false);

  RawImage* still = content::ui::Backdrop(canvas->transform(), "SplashPicture", "SplashPicture.png");
  // Last among its siblings, the still lies over the film, and it stays inactive until something
  // turns it on.
  still->transform().SetAsLastSibling();
  still->gameObject().SetActive(false);

  auto* splash = GameObject::Create("SplashScreen")->AddComponent<SplashScreenHandler>();
  splash->mainCamera = camera;
  splash->stillPicture = &still->gameObject();
}
}  // namespace

void BuildStartupScene(Scene&) {
  content::templates::BuildPluginObject(nullptr);
  BuildSoundManager();
  BuildSplash();
}

}  // namespace content::scenes
