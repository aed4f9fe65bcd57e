#pragma once
// Cuts a window for masked sprites: where the mask sprite's alpha is above the cut-off it
// writes the stencil, and sprites set to VisibleInsideMask show only there
// (VisibleOutsideMask: only elsewhere). By default a mask works on every masked sprite
// its camera draws; with a custom range it works only on sprites sorted after
// (back layer, back order) and up to (front layer, front order).
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Material.h"

namespace engine {

class SpriteMask : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  float alphaCutoff() const { return _alphaCutoff; }
  void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

  bool isCustomRangeActive() const { return _customRange; }
  void SetCustomRangeActive(bool on) { _customRange = on; }
  int frontSortingLayerID() const { return _frontLayer; }
  int frontSortingOrder() const { return _frontOrder; }
  void SetFrontRange(int layerId, int order) { _frontLayer = layerId, _frontOrder = order; }
  int backSortingLayerID() const { return _backLayer; }
  int backSortingOrder() const { return _backOrder; }
  void SetBackRange(int layerId, int order) { _backLayer = layerId, _backOrder = order; }

  Bounds bounds() const;
  bool GetWorldBounds(Bounds& out) const override;

  // Writes the mask into the stencil of the current target.
  void Draw(RenderContext& ctx) override;
  // Takes it out again (the end of a custom range).
  void DrawErase(RenderContext& ctx);
  std::string TypeName() const override { return "SpriteMask"; }

 private:
  void DrawWith(RenderContext& ctx, std::uint8_t ref);

  std::shared_ptr<Sprite> _sprite;
  float _alphaCutoff = 0.2f;
  bool _customRange = false;
  int _frontLayer = 0, _frontOrder = 0, _backLayer = 0, _backOrder = 0;
  gpu::Material _write, _erase;
  float _materialCutoff = -1;  // the cut-off the two materials were made for
};

}  // namespace engine
