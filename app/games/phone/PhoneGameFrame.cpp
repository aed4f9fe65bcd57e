/*
 * Passes the phone games' requests on to the game screen frame and keeps no state of its own; the
 * id returned for a reveal listener is what takes it off again.
 */
#include "app/games/phone/PhoneGameFrame.h"

#include "app/shell/GameScreenHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void PhoneGameFrame::ChangeUpperPanelImage(std::shared_ptr<engine::Sprite> sprite) {
  if (GameScreenHandler* frame = GameScreenHandler::Instance())
    frame->ChangeUpperPanelImage(std::move(sprite));
}

void PhoneGameFrame::ShowBackButton() { GameScreenHandler::ShowBackButton(); }

void PhoneGameFrame::HideBackButton() { GameScreenHandler::HideBackButton(); }

PhoneGameFrame::RevealId PhoneGameFrame::AddRevealListener(std::function<void()> onReveal) {
  return GameScreenHandler::OnSceneReveal().Add(std::move(onReveal));
}

void PhoneGameFrame::RemoveRevealListener(RevealId id) { GameScreenHandler::OnSceneReveal().Remove(id); }

void PhoneGameFrame::RenderThroughMainCamera(engine::Canvas* canvas) {
  engine::Camera* camera = engine::Camera::main();
  // Both are checked before either setting changes, so a canvas is not switched to camera mode
  // here without a camera to go with it.
  if (!canvas || !camera) return;
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
}
