/*
 * Looks sprites up by linear search, skipping null entries; the first match wins.
 */
#include "engine/render/SpriteAtlas.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  for (const auto& s : sprites)
    if (s && s->name == spriteName) return s;
  return nullptr;
}

}  // namespace engine
