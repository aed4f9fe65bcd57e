#pragma once
// Meshes from sprites: the brush tips are drawn as meshes straight into paint layers.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace PaintingGame {

class SpriteToMesh {
 public:
  // The sprite's rectangle around its pivot in world units (z = 0), its texture
  // coordinates in channel 0 and two triangles. An empty mesh without a sprite.
  engine::Mesh ConvertToMesh(const engine::Sprite* sprite) const;
  // A scene object named after the sprite showing that mesh with "Unlit/Transparent".
  engine::GameObject* ConvertToGameobject(const std::shared_ptr<engine::Sprite>& sprite) const;
};

}  // namespace PaintingGame
