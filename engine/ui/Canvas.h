#pragma once
// The root of an interface: everything under it is laid out in canvas units and drawn in
// hierarchy order (later siblings on top). A screen-overlay canvas is drawn over the whole
// window after every camera; a screen-camera canvas sits on a plane in front of its camera,
// fills that camera's view and is drawn in that camera's pass with its sorting layer and
// order, so sprites can be sorted in front of or behind it. A canvas nested in another is
// drawn as part of it unless it overrides sorting, when it is drawn on its own.
//
// A canvas needs an interface object (GameObject::Create(name, parent, true)).
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

class RectTransform;

enum class RenderMode {
  ScreenSpaceOverlay,  // pixel space, over everything
  ScreenSpaceCamera,   // on a plane in front of worldCamera (overlay while it has none)
};

class Canvas : public Renderer {
 public:
  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode) { _renderMode = mode; }
  Camera* worldCamera() const { return _worldCamera.Get(); }
  void SetWorldCamera(Camera* camera);
  // World units in front of the camera (screen-camera canvases).
  float planeDistance() const { return _planeDistance; }
  void SetPlaneDistance(float d) { _planeDistance = d; }
  // A nested canvas that overrides sorting is drawn (and sorted) on its own.
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool on) { _overrideSorting = on; }

  // Screen pixels per canvas unit; the canvas scaler sets it.
  float scaleFactor() const;
  void SetScaleFactor(float s) { _scaleFactor = s > 0 ? s : _scaleFactor; }
  // Sprite pixels that make one canvas unit at a sprite's own density (native sizes).
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float ppu) { _referencePixelsPerUnit = ppu > 0 ? ppu : _referencePixelsPerUnit; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The canvas that draws this one's contents: itself when root or overriding sorting,
  // else the nearest such canvas above.
  Canvas& drawingCanvas();
  bool drawsItself() const { return isRootCanvas() || _overrideSorting; }
  RectTransform* rectTransform() const;

  // The camera screen points go through; null for overlay canvases (pixel space).
  Camera* eventCamera() const;
  // Pixels the canvas covers: the screen, or its camera's view.
  Vec2 pixelSize() const;

  // Layout of the whole canvas runs again in the next interface pass (or before drawing).
  void SetLayoutDirty();
  bool layoutDirty() const;
  void RebuildLayoutIfDirty();
  // Fits a root canvas to its pixels: size in canvas units, scale, and for camera
  // canvases the plane in front of the camera. Done every frame by the interface pass.
  void UpdatePlacement();

  Space space() const override;
  float SortDepth() const override;
  void Draw(RenderContext& ctx) override;
  std::string TypeName() const override { return "Canvas"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Place(Vec3 position, Quat rotation, Vec2 size, float scale);

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> _worldCamera;
  float _planeDistance = 100;
  bool _overrideSorting = false;
  float _scaleFactor = 1;
  float _referencePixelsPerUnit = 125;
  bool _layoutDirty = true;
};

}  // namespace engine
