#pragma once
// Draws a sprite through a convex outline of its picture instead of its whole quad: the
// same pixels where the picture has ink, and none of its transparent corners shaded. The
// renderer redraws the box of what changed on screen, and a large picture that turns has a
// box up to twice its quad's area; the outline's box stays near the inked shape's own.
//
// The outline is in fractions of the sprite's rectangle, the origin at its centre, y up,
// anticlockwise; without one the whole rectangle is drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Material.h"
#include "engine/render/gpu/Mesh.h"

class OutlinedSpriteRenderer : public engine::Renderer {
 public:
  const std::shared_ptr<engine::Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<engine::Sprite> sprite, std::vector<engine::Vec2> outline);

  // The outline's corners in the object's space.
  std::vector<engine::Vec2> LocalOutline() const;
  bool GetWorldBounds(engine::Bounds& out) const override;
  void Draw(engine::RenderContext& ctx) override;
  std::string TypeName() const override { return "OutlinedSpriteRenderer"; }

 private:
  void Rebuild();

  std::shared_ptr<engine::Sprite> _sprite;
  std::vector<engine::Vec2> _outline;
  engine::gpu::Material _material;               // the sprite material with this texture
  std::vector<engine::gpu::Vertex> _vertices;    // object space, a fan from the first corner
  std::vector<std::uint32_t> _indices;
};
