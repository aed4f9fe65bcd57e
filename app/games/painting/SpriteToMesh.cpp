/*
 * Builds a textured quad from a sprite, either as bare mesh data or wrapped in a scene object with
 * its own material.
 */
#include "app/games/painting/SpriteToMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gpu/BuiltinShaders.h"

namespace PaintingGame {

engine::Mesh SpriteToMesh::ConvertToMesh(const engine::Sprite* sprite) const {
  engine::Mesh mesh;
  if (!sprite) return mesh;
  engine::Rect local = sprite->LocalRect();
  engine::Rect uv = sprite->UV();
  mesh.name = sprite->name;
  // The corners go round the rectangle from its (x, y) corner. The uv list below must keep the
  // same order, since each vertex takes the coordinate at its own index.
  mesh.vertices = {{local.x, local.y, 0},
                   {local.x + local.width, local.y, 0},
                   {local.x + local.width, local.y + local.height, 0},
                   {local.x, local.y + local.height, 0}};
  mesh.uv = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
  // Both triangles share the diagonal from 0 to 2 and wind the same way, so the quad faces one
  // side as a whole.
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  // Has to follow the vertices, from which the bounds are computed.
  mesh.RecalculateBounds();
  return mesh;
}

engine::GameObject* SpriteToMesh::ConvertToGameobject(const std::shared_ptr<engine::Sprite>& sprite) const {
  if (!sprite) return nullptr;
  engine::GameObject* go = engine::GameObject::Create(sprite->name);
  auto* filter = go->AddComponent<engine::MeshFilter>();
  // Mesh and material are made anew per call, so changing them on one object leaves others from
  // the same sprite alone; the texture is still the sprite's own.
  filter->mesh = std::make_shared<engine::Mesh>(ConvertToMesh(sprite.get()));
  auto material = std::make_shared<engine::gpu::Material>(engine::gpu::shaders::kUnlitTransparent);
  material->SetMainTexture(sprite->texture);
  go->AddComponent<engine::MeshRenderer>()->SetMaterial(material);
  return go;
}

}  // namespace PaintingGame
