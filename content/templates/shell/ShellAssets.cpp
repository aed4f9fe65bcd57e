/*
 * Loads shell assets by address and builds the scene's camera objects. The loaders go through the
 * current AssetCatalog and answer a missing asset with a warning and a null pointer, so callers
 * must accept null. CameraCanvas takes the camera that draws it, which can be the one MainCamera
 * returns.
 */
#include "content/templates/shell/ShellAssets.h"

#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Physics2DRaycaster.h"

namespace content::templates::shell {

using namespace engine;

std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

std::shared_ptr<Sprite> Picture(const std::string& address) { return content::ui::Picture(address); }

std::shared_ptr<Sprite> TextureSprite(const std::string& address, float pixelsPerUnit) {
  auto tex = AssetCatalog::Current().LoadNow<Texture2D>(address);
  if (!tex) {
    Log::Warning("Texture " + address + " is missing; the background stays plain");
    return nullptr;
  }
  // Without a GPU (logic tests) there is nothing to draw; the object still exists.
  if (!tex->texture()) return nullptr;
  // The pivot is the middle, so the sprite is centred on its object. At 100 pixels per unit a
  // texture 1536 pixels tall covers 15.36 units, the camera's full height of 2 x 7.68.
  return Sprite::Create(tex->texture(), {}, {0.5f, 0.5f}, pixelsPerUnit);
}

Camera* MainCamera(Color background) {
  auto* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = kCameraHalfHeight;
  cam->backgroundColor = background;
  go->AddComponent<Physics2DRaycaster>();
  return cam;
}

Canvas* CameraCanvas(Transform* parent, const std::string& name, Camera& camera, int sortingOrder,
                     const std::string& sortingLayer) {
  // CanvasRoot supplies the scaler and ray caster; the calls below switch the canvas to camera
  // space and hand it the camera.
  Canvas* canvas = content::ui::CanvasRoot(parent, name, sortingOrder);
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(&camera);
  canvas->SetPlaneDistance(5);
  canvas->SetSortingLayerName(sortingLayer);
  return canvas;
}

}  // namespace content::templates::shell
