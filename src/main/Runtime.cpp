/*
 * Builds and tears down what a run needs, in a fixed order: folders and preferences, the graphics
 * device, the world and its systems, then the assets, the content and the first scene. Later steps
 * use earlier ones, such as the screen size read from the device. If no device can be created the
 * constructor stops early with ok() false and no world, so callers must test ok() before using
 * world().
 */
#include "Runtime.h"

#include <SDL.h>

#include <filesystem>

#include "app/plugin/AppSettings.h"
#include "content/Boot.h"
#include "content/demo/DemoScene.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"

namespace wendrix {

std::string DefaultAssetDir() {
  // Next to the executable when installed ("../share/wendrix/assets"), else the build's.
  if (const char* env = std::getenv("WENDRIX_ASSET_DIR")) return env;
  // SDL may return null here, and the string it returns must be freed with SDL_free. With an empty
  // base the candidates below are relative to the working directory.
  char* base = SDL_GetBasePath();
  std::string here = base ? base : "";
  SDL_free(base);
  for (const char* rel : {"../share/wendrix/assets", "../assets", "assets"}) {
    std::filesystem::path p = std::filesystem::path(here) / rel;
    // A folder counts only if it holds the manifest. Normalising drops the "..":
    // /opt/app/bin/../share/wendrix/assets becomes /opt/app/share/wendrix/assets.
    if (std::filesystem::exists(p / "manifest.json")) return p.lexically_normal().string();
  }
  return WENDRIX_ASSET_DIR;
}

Runtime::Runtime(const Options& o) {
  _width = o.width ? o.width : (o.headless ? 1080 : 540);
  _height = o.height ? o.height : (o.headless ? 1920 : 960);
  std::string assets = o.assetDir.empty() ? DefaultAssetDir() : o.assetDir;

  auto& folders = engine::platform::Services::Folders();
  folders.SetAssetDir(assets);
  if (!o.dataDir.empty()) folders.SetPersistentDataPath(o.dataDir);
  // Comes after the data folder has been set, so that a --data-dir is already in force when the
  // preferences are reopened.
  engine::PlayerPrefs::Reopen();
  engine::Random::Shared().Seed(o.seed);
  VedeZerEdodoz::AppSettings::Load(assets);

  engine::gpu::DeviceOptions dev;
  dev.width = _width;
  dev.height = _height;
  dev.title = VedeZerEdodoz::AppSettings::Current().productName;
  dev.headless = o.headless;
  dev.hidden = o.headless;
  dev.resizable = !o.headless;
  dev.vsync = !o.headless;
  dev.fallbackToNull = true;
  // WENDRIX_GPU=null measures the app's own CPU work without the software rasteriser.
  if (const char* gpu = std::getenv("WENDRIX_GPU"); gpu && std::string(gpu) == "null")
    dev.backend = engine::gpu::Backend::Null;
  _device = engine::gpu::CreateDevice(dev);
  if (!_device) {
    engine::Log::Error("No graphics device could be created; giving up");
    return;
  }

  _world = std::make_unique<engine::World>();
  auto& w = *_world;
  w.GetSystem<engine::Input>();
  // The size comes from the device, not from the request, so input and display agree with the
  // frame that is really drawn.
  engine::Input::SetScreenSize(_device->FrameWidth(), _device->FrameHeight());
  engine::platform::Services::Display().SetSize(_device->FrameWidth(), _device->FrameHeight());
  w.GetSystem<engine::platform::PlatformSystem>();
  w.GetSystem<engine::AudioSystem>();
  if (!o.headless && !engine::audio::Mixer::Shared().OpenDevice())
    engine::Log::Warning("No sound device; playing silently");
  auto& render = w.GetSystem<engine::RenderSystem>();
  render.SetDevice(_device);
  auto& catalog = w.GetSystem<engine::AssetCatalog>();
  // Pictures are held at the size the screen shows them: a quarter of the memory at 540 x 960.
  engine::RegisterRenderAssetLoaders(catalog, *_device, engine::PictureSize::FitScreen);
  catalog.LoadManifest(assets);
  content::RegisterContent(w);
  engine::SceneManager::LoadSceneAsync(o.demo ? content::demo::kDemoSceneIndex : o.scene);
  _ok = true;
}

Runtime::~Runtime() {
  // Members are destroyed in reverse order, which would let go of the device before the world.
  // Resetting the world first keeps the device and the mixer there while its objects are torn
  // down, and the preferences are saved after that.
  _world.reset();
  engine::audio::Mixer::Shared().CloseDevice();
  engine::PlayerPrefs::Save();
}

}  // namespace wendrix
