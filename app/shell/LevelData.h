#pragma once
// How a game selection panel dresses the game frame for one level.
#include <memory>

#include "engine/render/Sprite.h"

struct LevelData {
  std::shared_ptr<engine::Sprite> _notificationPanelImage;  // the upper panel's picture
  std::shared_ptr<engine::Sprite> _bottomPanelImage;
  std::shared_ptr<engine::Sprite> _iconImage;
};
