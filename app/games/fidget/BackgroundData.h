#pragma once
// One colour theme of the spinner game: the frame's upper panel, the full-screen
// background, the bottom panel and the background of the spinner buttons.
#include <memory>

#include "engine/render/Sprite.h"

struct BackgroundData {
  std::shared_ptr<engine::Sprite> _notificationPanelBackground;
  std::shared_ptr<engine::Sprite> _backgroundImage;
  std::shared_ptr<engine::Sprite> _bottomBackgroundImage;
  std::shared_ptr<engine::Sprite> _buttonSelectionBackground;
};
