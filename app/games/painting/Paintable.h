#pragma once
// A sprite that carries its own paint layer: a render texture drawn over the sprite by
// its own copy of the "Sprite" material. Pressing it makes it the painted one; its
// collider follows the sprite's opaque area.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Material.h"

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace PaintingGame {

class SaveLoad;

class Paintable : public engine::Component {
 public:
  // --- set on the template
  engine::Color initColor = engine::Color::White();
  std::shared_ptr<engine::gpu::Texture> initTexture;
  bool transparent = true;
  bool useTexture = false;
  bool useScreenSize = false;
  bool hideBase = false;
  int texScale = 1;

  // Made by Setup.
  const std::shared_ptr<engine::gpu::Material>& Mat() const { return _mat; }
  SaveLoad* GetSaveLoad() const { return _saveLoad; }
  const std::shared_ptr<engine::RenderTexture>& Buffer() const { return _buffer; }
  engine::SpriteRenderer* Renderer() const { return _renderer; }
  engine::PolygonCollider2D* PolyCollider() const { return _collider; }
  const std::shared_ptr<engine::Sprite>& GetSprite() const { return _sprite; }
  int TexWidth() const { return _texWidth; }
  int TexHeight() const { return _texHeight; }
  int TexScale() const { return texScale; }

  void Setup();
  // Back to the start: transparent, initColor, or initTexture.
  void ClearBuffer();

  std::string TypeName() const override { return "Paintable"; }

 protected:
  void Awake() override { Setup(); }
  bool WantsUpdates() const override { return false; }

 private:
  void AddCollider();

  std::shared_ptr<engine::gpu::Material> _mat;
  SaveLoad* _saveLoad = nullptr;
  std::shared_ptr<engine::RenderTexture> _buffer;
  engine::SpriteRenderer* _renderer = nullptr;
  engine::PolygonCollider2D* _collider = nullptr;
  std::shared_ptr<engine::Sprite> _sprite;
  int _texWidth = 0, _texHeight = 0;
};

}  // namespace PaintingGame
