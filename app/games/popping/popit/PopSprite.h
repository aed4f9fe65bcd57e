#pragma once
// The two faces of one pop: raised and pressed in.
#include <memory>

#include "engine/render/Sprite.h"

namespace VidOvEzuzu::Common::Scripts {

struct PopSprite {
  std::shared_ptr<engine::Sprite> normal;
  std::shared_ptr<engine::Sprite> popped;
};

}  // namespace VidOvEzuzu::Common::Scripts
