#pragma once
// A view into the world: orthographic (the 2D games: half height orthographicSize) or
// perspective (3D toys). Screen points are pixels of the camera's target with the origin
// at the bottom left; viewport points are 0..1 of the camera's rectangle; the z of a
// screen or viewport point is the distance in world units in front of the camera.
//
// The camera looks along its transform's forward (+z); the usual 2D camera sits at
// z = -10 with no rotation.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Ray.h"
#include "engine/render/gpu/Bloom.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags {
  Skybox,      // no sky here: the background colour, as SolidColor
  SolidColor,  // colour, depth and stencil
  Depth,       // depth and stencil only: draws over what earlier cameras left
  Nothing,
};

// A base camera clears and draws its target; overlay cameras draw only as part of a base
// camera's stack, over its picture, before its post-processing.
enum class CameraRenderType { Base, Overlay };

class Camera : public Component {
 public:
  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera on an active object, in creation order.
  static std::vector<Camera*> allCameras();

  bool orthographic = true;
  float orthographicSize = 5;  // half the view height in world units
  float fieldOfView = 60;      // vertical, degrees (perspective)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;                               // cameras draw from lowest depth up
  int cullingMask = ~0;                          // bit n set: objects on layer n are drawn
  std::shared_ptr<RenderTexture> targetTexture;  // null: the window
  Rect rect{0, 0, 1, 1};                         // viewport, fractions of the target

  CameraRenderType renderType = CameraRenderType::Base;
  // Overlay cameras drawn over this (base) camera's picture, in order.
  std::vector<Ref<Camera>> cameraStack;

  // Post-processing of a base camera, over the picture of its whole stack.
  bool bloomEnabled = false;
  gpu::BloomSettings bloom;

  // Width over height: the viewport's unless set.
  float aspect() const;
  void SetAspect(float a) { _aspectOverride = a; }
  void ResetAspect() { _aspectOverride = 0; }
  bool hasAspectOverride() const { return _aspectOverride > 0; }

  // Size of the target (window or texture) in pixels, and the viewport within it.
  int targetWidth() const;
  int targetHeight() const;
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }

  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const { return ProjectionFor(aspect()); }
  // The projection for a picture of another shape (an overlay camera over its base).
  Mat4 ProjectionFor(float aspect) const;
  Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Ray ViewportPointToRay(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec3 screen) const;

  std::string TypeName() const override { return "Camera"; }

 protected:
  bool WantsUpdates() const override { return false; }

 private:
  // Half width and height of the view at `distance` in front of the camera.
  Vec2 HalfExtentsAt(float distance) const;
  float _aspectOverride = 0;
};

}  // namespace engine
