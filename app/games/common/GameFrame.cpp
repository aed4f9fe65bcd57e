/*
 * Keeps one state for the whole process behind static calls: the installed host, whether the
 * reveal has ended, and the event raised for it. Calls about panel, background, banner and stars
 * go to the host, and the getters return 0 without one. The host is a raw pointer that is not
 * owned here, so it must be uninstalled before it is destroyed.
 */
#include "app/games/common/GameFrame.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

struct FrameState {
  GameFrameHost* host = nullptr;
  bool revealed = false;
  engine::Event<> onReveal;
};

// A function-local static is built on first use, so it is ready even for calls made while other
// globals are being initialised.
FrameState& State() {
  static FrameState state;
  return state;
}

}  // namespace

GameFrameHost* GameFrame::Host() { return State().host; }

void GameFrame::Install(GameFrameHost* host) { State().host = host; }

void GameFrame::Uninstall(GameFrameHost* host) {
  // If a new screen installs itself before the old one leaves, the old one's late call must not
  // remove the new host.
  if (State().host == host) State().host = nullptr;
}

void GameFrame::ChangeUpperPanelImage(std::shared_ptr<engine::Sprite> sprite) {
  if (auto* host = Host()) host->ChangeUpperPanelImage(std::move(sprite));
}

void GameFrame::SetUpperPanelColor(engine::Color colour) {
  if (auto* host = Host()) host->SetUpperPanelColor(colour);
}

float GameFrame::GetUpperPanelImageHeight() {
  auto* host = Host();
  return host ? host->GetUpperPanelImageHeight() : 0;
}

void GameFrame::SetBgColor(engine::Color colour) {
  if (auto* host = Host()) host->SetBgColor(colour);
}

void GameFrame::ShowBackButton() {
  if (auto* host = Host()) host->SetBackButtonVisible(true);
}

void GameFrame::HideBackButton() {
  if (auto* host = Host()) host->SetBackButtonVisible(false);
}

float GameFrame::BannerStripPixels() {
  auto* host = Host();
  return host ? host->BannerStripPixels() : 0;
}

void GameFrame::VictoryAnim() {
  if (auto* host = Host()) host->PlayVictory();
}

void GameFrame::SpawnStar(engine::Vec3 position) {
  if (auto* host = Host()) host->PlaceStar(position);
}

bool GameFrame::IsRevealed() { return State().revealed; }

engine::Event<>& GameFrame::OnReveal() { return State().onReveal; }

GameFrame::RevealId GameFrame::AddRevealListener(std::function<void()> onReveal) {
  return OnReveal().Add(std::move(onReveal));
}

void GameFrame::RemoveRevealListener(RevealId id) { OnReveal().Remove(id); }

GameFrame::RevealId GameFrame::WhenRevealed(std::function<void()> action) {
  if (IsRevealed()) {
    action();
    return 0;
  }
  return AddRevealListener(std::move(action));
}

void GameFrame::NotifyRevealed() {
  OnReveal().Invoke();
  State().revealed = true;
}

// Clears only the flag; listeners stay on the event until they are removed.
void GameFrame::NotifyLeaving() { State().revealed = false; }

void GameFrame::RenderThroughMainCamera(engine::Canvas* canvas) {
  engine::Camera* camera = engine::Camera::main();
  // Both are checked before anything changes, so the canvas never switches mode without a camera
  // to draw it.
  if (!canvas || !camera) return;
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
}

void GameFrame::EnableMultiTouch() { engine::Input::SetMultiTouchEnabled(true); }

void GameFrame::EndMultiTouch() { engine::Input::SetMultiTouchEnabled(false); }

void GameFrame::ResetRunState() {
  State().host = nullptr;
  State().revealed = false;
  State().onReveal.Clear();
}
