#pragma once
// Everything a game asks of the frame it plays in, in one place: the upper panel's
// picture and colour, the back button, the background colour, the celebration stars,
// word when the opening reveal has ended, drawing the game's canvases through the main
// camera, and multi-touch for as long as the game is on screen.
//
// Games call these statics and hold no reference to the frame. Each call does nothing
// when no frame is installed (a template built on its own in a test), so a game never
// has to ask whether it is inside the app.
#include <functional>
#include <memory>

#include "app/games/common/GameFrameHost.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
}

class GameFrame {
 public:
  using RevealId = engine::Event<>::Id;

  // The host of the game now on screen, or null.
  static GameFrameHost* Host();
  // Installed by the hosting screen when it is created; removed (only if still the one
  // installed) when it goes away.
  static void Install(GameFrameHost* host);
  static void Uninstall(GameFrameHost* host);

  static void ChangeUpperPanelImage(std::shared_ptr<engine::Sprite> sprite);
  static void SetUpperPanelColor(engine::Color colour);
  static float GetUpperPanelImageHeight();
  static void SetBgColor(engine::Color colour);
  static void ShowBackButton();
  static void HideBackButton();
  static void VictoryAnim();
  // Screen pixels at the bottom that a banner covers now; controls stay above them
  // (KeepAboveBanner does it for a panel).
  static float BannerStripPixels();
  static void SpawnStar(engine::Vec3 position);

  // True from the end of the frame's reveal until the child leaves the game.
  static bool IsRevealed();
  // Raised once when the frame's reveal ends. The event outlives every scene: a listener
  // removes itself when its object goes away.
  static engine::Event<>& OnReveal();
  static RevealId AddRevealListener(std::function<void()> onReveal);
  static void RemoveRevealListener(RevealId id);
  // Runs `action` at the reveal, or at once when the reveal has already ended; the id
  // (0 when it ran at once) removes it like any reveal listener.
  static RevealId WhenRevealed(std::function<void()> action);

  // Called by the host: the reveal ended / the child left the game.
  static void NotifyRevealed();
  static void NotifyLeaving();

  // The canvas is drawn by the main camera, so it sorts with the frame's sprites; without
  // a main camera it stays an overlay.
  static void RenderThroughMainCamera(engine::Canvas* canvas);

  // Several fingers at once for the game now on screen; the host turns it off again when
  // the game screen ends, so the selection list never sees two taps at once.
  static void EnableMultiTouch();
  static void EndMultiTouch();

  // Back to the state of a fresh run (tests).
  static void ResetRunState();
};
