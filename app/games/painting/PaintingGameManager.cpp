/*
 * Moves the game between the picture list and the easel. A choice in the list reaches OpenPicture,
 * which puts the template into the scene and passes its paintables to the right panel and its
 * bounds to PaintableScreenshot. ClosePicture empties both again, before another picture opens and
 * on the way back to the list. The capture frame is static, so without that reset it would outlast
 * the picture it was measured from.
 */
#include "app/games/painting/PaintingGameManager.h"

#include "app/games/common/GameFrame.h"
#include "app/games/painting/HistoryController.h"
#include "app/games/painting/LevelInfo.h"
#include "app/games/painting/LoadPaintingLevels.h"
#include "app/games/painting/Paintable.h"
#include "app/games/painting/PaintableScreenshot.h"
#include "app/games/painting/RightPanelItems.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace PaintingGame {

void PaintingGameManager::Awake() {
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayBgMusic(bgMusic);
  // The callback holds a Ref and tests it on each call, since the list keeps the callback and may
  // outlive this component.
  engine::Ref<PaintingGameManager> self = this;
  if (levels)
    levels->onLevelChosen = [self](const std::string& path) {
      if (self) self->OpenPicture(path);
    };
}

void PaintingGameManager::Start() {
  for (auto& canvas : canvases) GameFrame::RenderThroughMainCamera(canvas.Get());
  GameFrame::SetUpperPanelColor(_upperPanelColor);
  if (paintingScreen) paintingScreen->SetActive(false);
  if (levelsScreen) levelsScreen->SetActive(true);
}

bool PaintingGameManager::OpenPicture(const std::string& path) {
  // Loading comes before ClosePicture, so a path that fails leaves the current picture and screen
  // as they were.
  auto picture = engine::AssetCatalog::Current().LoadNow<engine::ObjectTemplate>(path);
  if (!picture) {
    engine::Log::Warning("Painting: picture " + path + " did not load; staying on the list");
    return false;
  }
  ClosePicture();
  if (paintingScreen) paintingScreen->SetActive(true);
  engine::GameObject* go = picture->Instantiate(pictureParent.Get());
  if (!go) {
    paintingScreen->SetActive(false);
    return false;
  }
  _picture = go;
  if (levelsScreen) levelsScreen->SetActive(false);
  engine::Bounds frame;
  bool first = true;
  if (rightPanel) rightPanel->myPaintable.clear();
  for (Paintable* p : go->GetComponentsInChildren<Paintable>()) {
    if (rightPanel) rightPanel->myPaintable.push_back(p);
    if (!p->Renderer()) continue;
    // The first renderer's box starts the union, so the default-built one never enters it: x spans
    // 0 to 2 and 1 to 5 give 0 to 5.
    if (first) frame = p->Renderer()->bounds();
    else frame.Encapsulate(p->Renderer()->bounds());
    first = false;
  }
  // Without any renderer the frame stays unset, and captures fall back to the main camera's view.
  if (!first) PaintableScreenshot::frame = frame;
  if (rightPanel) {
    // These names come from LevelInfo, not from path, so LevelInfo must already name this picture.
    rightPanel->thumbnailFolder = LoadPaintingLevels::ThumbnailFolder(LevelInfo::MainLevelName, LevelInfo::SubLevelName);
    rightPanel->thumbnailName = LevelInfo::SubLevelName;
  }
  if (history) history->ResetHistory();
  return true;
}

void PaintingGameManager::ClosePicture() {
  if (history) history->ResetHistory();
  if (rightPanel) rightPanel->myPaintable.clear();
  if (_picture) {
    _picture->SetActive(false);
    engine::Destroy(_picture.Get());
  }
  _picture = nullptr;
  PaintableScreenshot::frame.reset();
}

void PaintingGameManager::ShowLevels() {
  ClosePicture();
  if (paintingScreen) paintingScreen->SetActive(false);
  if (levelsScreen) levelsScreen->SetActive(true);
}

}  // namespace PaintingGame
