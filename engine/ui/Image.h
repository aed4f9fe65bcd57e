#pragma once
// A sprite in an interface rectangle: stretched whole (simple), 9-sliced with its borders
// kept at their pixel size (sliced), or partly shown (filled: a horizontal or vertical bar,
// or a radial sweep) by fillAmount. Without a sprite it is a plain rectangle in its colour.
// A sprite made at the canvas's reference density (the engine's 125 pixels per unit) has a
// native size of one canvas unit per sprite pixel.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin360 { Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return _type; }
  void SetType(Type t) { _type = t; SetLayoutDirty(); }
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float f) { _fillAmount = Clamp01(f); }
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool on) { _fillClockwise = on; }
  // Sliced: whether the middle piece is drawn.
  bool fillCenter() const { return _fillCenter; }
  void SetFillCenter(bool on) { _fillCenter = on; }
  // Simple and filled: the sprite keeps its shape inside the rectangle (placed by the pivot).
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }
  // Sliced: borders drawn this many times thinner (2: half their size).
  float pixelsPerUnitMultiplier() const { return _ppuMultiplier; }
  void SetPixelsPerUnitMultiplier(float m) { _ppuMultiplier = m > 0.01f ? m : 0.01f; }
  // Pointer rays pass through pixels less opaque than this (needs the sprite's CPU pixels).
  float alphaHitTestMinimumThreshold = 0;

  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  // The rectangle takes the sprite's own size (its anchors close to a point).
  void SetNativeSize();

  std::shared_ptr<gpu::Texture> mainTexture() const override;
  float preferredWidth() const override;
  float preferredHeight() const override;
  bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;
  std::string TypeName() const override { return "Image"; }

 protected:
  void PopulateMesh(UIMesh& mesh, const MeshContext& context) const override;

 private:
  Rect DrawRect(Rect r) const;  // after preserveAspect
  void AddSliced(UIMesh& mesh, Rect r) const;
  void AddFilled(UIMesh& mesh, Rect r) const;
  void AddRadial(UIMesh& mesh, Rect r, Rect uv) const;

  std::shared_ptr<Sprite> _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  float _fillAmount = 1;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;
  float _ppuMultiplier = 1;
};

}  // namespace engine
