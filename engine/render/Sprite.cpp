#include "engine/render/Sprite.h"

namespace engine {

Rect Sprite::UV() const {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
