#pragma once
// The look of the game while one instrument is on show: the frame's upper panel, the
// background of every toolbar toggle and the toolbar's own background.
#include <memory>

#include "engine/render/Sprite.h"

struct GameData {
  std::shared_ptr<engine::Sprite> _notificationPanelBack;
  std::shared_ptr<engine::Sprite> iconBackground;
  std::shared_ptr<engine::Sprite> _bottomSelectionScreenBack;
};
