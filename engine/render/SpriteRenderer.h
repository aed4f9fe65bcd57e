#pragma once
// Draws a sprite on its object: tinted, mirrored, whole or 9-sliced to a size, inside or
// outside sprite masks. Sprites go through the camera's sprite batch, so many sprites of
// one texture cost one draw call.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaterials.h"
#include "engine/render/gpu/Material.h"

namespace engine {

enum class SpriteDrawMode {
  Simple,  // the sprite at its own size
  Sliced,  // 9-slice: borders keep their size, the rest stretches to size()
};

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  bool flipX() const { return _flipX; }
  void SetFlipX(bool on) { _flipX = on; }
  bool flipY() const { return _flipY; }
  void SetFlipY(bool on) { _flipY = on; }

  SpriteDrawMode drawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
  // World size of a sliced sprite; the sprite's own size until set.
  Vec2 size() const;
  void SetSize(Vec2 s) { _size = s; }

  SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }

  // null: the shared sprite material. A material of one's own keeps its stencil test
  // unless a mask interaction is set, which then wins.
  const std::shared_ptr<gpu::Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<gpu::Material> m) { _material = std::move(m); }

  // The picture's box in the object's space and in the world.
  Bounds localBounds() const;
  Bounds bounds() const;
  bool GetWorldBounds(Bounds& out) const override;

  void Draw(RenderContext& ctx) override;
  std::string TypeName() const override { return "SpriteRenderer"; }

 private:
  const gpu::Material& DrawMaterial();
  Rect LocalRect() const;

  std::shared_ptr<Sprite> _sprite;
  Color _color = Color::White();
  bool _flipX = false, _flipY = false;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  Vec2 _size{};
  SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
  std::shared_ptr<gpu::Material> _material;
  // The own material with the mask's stencil test, remade when either changes.
  gpu::Material _masked;
  std::uint64_t _maskedFrom = 0;
  SpriteMaskInteraction _maskedFor = SpriteMaskInteraction::None;
};

}  // namespace engine
