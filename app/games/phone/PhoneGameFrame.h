#pragma once
// What the phone games ask of the game screen frame: their picture in its upper panel, the
// back button hidden while a call or a list is up, and word when the opening reveal ends.
// Kept in one place so the games depend on the frame through these few calls only; each
// does nothing when the games run without a frame (tests, a bare template).
#include <functional>
#include <memory>

#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
}

class PhoneGameFrame {
 public:
  using RevealId = unsigned long long;

  static void ChangeUpperPanelImage(std::shared_ptr<engine::Sprite> sprite);
  static void ShowBackButton();
  static void HideBackButton();
  // The action runs when the game screen's reveal ends; remove it when going away.
  static RevealId AddRevealListener(std::function<void()> onReveal);
  static void RemoveRevealListener(RevealId id);
  // The game's canvas is drawn by the frame's main camera, so it sorts with the frame's
  // sprites; without a main camera it stays an overlay.
  static void RenderThroughMainCamera(engine::Canvas* canvas);
};
