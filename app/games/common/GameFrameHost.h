#pragma once
// What the screen hosting a game offers it. The shell's game screen implements this and
// installs itself while it exists; games never see the shell, only GameFrame, which
// forwards to whichever host is installed (none in tests of a bare template, where every
// call does nothing).
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class GameFrameHost {
 public:
  virtual ~GameFrameHost() = default;

  virtual void ChangeUpperPanelImage(std::shared_ptr<engine::Sprite> sprite) = 0;
  virtual void SetUpperPanelColor(engine::Color colour) = 0;
  virtual float GetUpperPanelImageHeight() const = 0;  // canvas units
  virtual void SetBgColor(engine::Color colour) = 0;
  virtual void SetBackButtonVisible(bool visible) = 0;
  virtual void PlayVictory() = 0;  // the celebration stars over the visible area
  virtual void PlaceStar(engine::Vec3 position) = 0;  // one star, world units; drawn at z = -2
  // Screen pixels at the bottom covered by a banner now (0: none).
  virtual float BannerStripPixels() const { return 0; }
};
