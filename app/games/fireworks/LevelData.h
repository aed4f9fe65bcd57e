#pragma once
// How the frame looks for one tab of the fireworks hub: the upper panel's picture, the
// bottom selection panel's picture and the picture behind every tab button.
#include <memory>

#include "engine/render/Sprite.h"

namespace Grundle::Fireworks {

struct LevelData {
  std::shared_ptr<engine::Sprite> _notificationPanelImage;
  std::shared_ptr<engine::Sprite> _bottomPanelImage;
  std::shared_ptr<engine::Sprite> _iconImage;
};

}  // namespace Grundle::Fireworks
