#pragma once
// Many sprites cut from one texture, found by name: one texture bound for all of them, so
// a screen of atlas sprites batches into few draw calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  std::string name;
  std::shared_ptr<gpu::Texture> texture;
  std::vector<std::shared_ptr<Sprite>> sprites;

  // The sprite of that name, or null.
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
  int spriteCount() const { return static_cast<int>(sprites.size()); }
};

}  // namespace engine
