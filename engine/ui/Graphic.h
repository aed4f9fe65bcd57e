#pragma once
// Base of everything a canvas draws: a colour, whether pointer rays stop on it, and a mesh
// of quads in its rectangle. Selectables tint it (the tint multiplies the colour) and may
// fade the tint over a short time; the interface pass advances running fades.
//
// A graphic needs an interface object and a canvas above it to be drawn or hit.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

namespace gpu {
class Material;
class Texture;
}  // namespace gpu

class Graphic : public Component {
 public:
  Color color() const { return _color; }
  virtual void SetColor(Color c) { _color = c; }
  // Whether pointer rays stop on this graphic (and reach its handlers).
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }
  // null: the shared sprite material ("Sprites/Default").
  const std::shared_ptr<gpu::Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<gpu::Material> m) { _material = std::move(m); }

  RectTransform* rectTransform() const;
  // The nearest canvas on or above this object.
  Canvas* canvas() const;

  // The transition tint, multiplied into the colour when drawn.
  Color tintColor() const { return _tint; }
  // Sets the tint at once, stopping any fade.
  void SetTintColor(Color c);
  // Fades the tint to `target` (its alpha too when `useAlpha`) over `duration` seconds of
  // game time, or of real time when `ignoreTimeScale`; 0 sets it at once.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool isFading() const { return _fading; }
  // One frame of a running fade; false once it is over. Called by the interface pass.
  bool AdvanceFade(float dt, float unscaledDt);

  // The mesh to draw: PopulateMesh, then (unless only the shape is wanted, as for a mask)
  // every enabled mesh effect on the object.
  void BuildMesh(UIMesh& mesh, const MeshContext& context, bool withEffects = true) const;
  // The texture quads with texture -1 sample; null: plain white.
  virtual std::shared_ptr<gpu::Texture> mainTexture() const { return nullptr; }

  // Whether a ray at the screen point may hit this graphic, given the filters (masks) and
  // canvas groups on it and above it. Position inside its rectangle is checked by the caller.
  bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;

  // The canvas lays itself out again (sizes this graphic reports have changed).
  void SetLayoutDirty();

  std::string TypeName() const override { return "Graphic"; }

 protected:
  Graphic() = default;
  // The rectangle in this graphic's colour.
  virtual void PopulateMesh(UIMesh& mesh, const MeshContext& context) const;
  void Awake() override;
  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { SetLayoutDirty(); }
  bool WantsUpdates() const override { return false; }

 private:
  void StartFade(Color target, float duration, bool ignoreTimeScale);

  Color _color = Color::White();
  bool _raycastTarget = true;
  std::shared_ptr<gpu::Material> _material;
  Color _tint = Color::White();
  Color _fadeFrom, _fadeTo;
  float _fadeElapsed = 0, _fadeDuration = 0;
  bool _fadeUnscaled = true;
  bool _fading = false;
};

}  // namespace engine
