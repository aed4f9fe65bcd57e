/*
 * Works out how a canvas is sized, placed and drawn, mostly by asking the canvas above it. A root
 * canvas owns the values that count (scale, camera, layout flag), and nested canvases walk up to
 * it for them. UpdatePlacement fits the root to its pixels and marks the layout dirty when the
 * size changes. Draw then rebuilds a dirty layout before it hands the tree to ui::DrawCanvas.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// The search starts at the parent transform, so a canvas never finds itself.
Canvas* ParentCanvas(const Canvas& c) {
  Transform* p = c.transform().parent();
  return p ? p->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

// The tolerance is relative above 1 and absolute below it: 1000 and 1000.05 count as equal, while
// 0 and 0.001 do not.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(a)); }
bool Near(Vec3 a, Vec3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

}  // namespace

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera; }

float Canvas::scaleFactor() const {
  if (isRootCanvas()) return _scaleFactor;
  Canvas* parent = ParentCanvas(*this);
  return parent ? parent->scaleFactor() : _scaleFactor;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(*c)) c = p;
  return c;
}

// The loop needs no null check, because a root canvas draws itself and so ends the walk before a
// parent could be missing.
Canvas& Canvas::drawingCanvas() {
  Canvas* c = this;
  while (!c->drawsItself()) c = ParentCanvas(*c);
  return *c;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(&transform()); }

Camera* Canvas::eventCamera() const {
  if (!isRootCanvas()) {
    Canvas* parent = ParentCanvas(*this);
    return parent ? parent->eventCamera() : nullptr;
  }
  return _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
}

Vec2 Canvas::pixelSize() const {
  if (Camera* cam = eventCamera()) {
    Rect r = cam->pixelRect();
    return {r.width, r.height};
  }
  return ui::ScreenSize();
}

void Canvas::SetLayoutDirty() { rootCanvas()->_layoutDirty = true; }

bool Canvas::layoutDirty() const { return const_cast<Canvas*>(this)->rootCanvas()->_layoutDirty; }

void Canvas::RebuildLayoutIfDirty() {
  Canvas* root = rootCanvas();
  if (!root->_layoutDirty) return;
  // Cleared before the rebuild, so a request made while the rebuild runs is kept for the next
  // pass.
  root->_layoutDirty = false;
  if (RectTransform* rt = root->rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

void Canvas::Place(Vec3 position, Quat rotation, Vec2 size, float scale) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Every setter re-places the whole tree, so only what changed is set.
  if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
  // Only a new size calls for another layout; moving, turning or scaling the canvas leaves its
  // contents where they are in canvas units.
  if (!Near(rt->sizeDelta().x, size.x) || !Near(rt->sizeDelta().y, size.y)) {
    rt->SetSizeDelta(size);
    SetLayoutDirty();
  }
  if (!Near(rt->localScale(), Vec3{scale, scale, scale})) rt->SetLocalScale({scale, scale, scale});
  if (rt->rotation() != rotation) rt->SetRotation(rotation);
  if (!Near(rt->position(), position)) rt->SetPosition(position);
}

void Canvas::UpdatePlacement() {
  if (!isRootCanvas()) return;
  Vec2 pixels = pixelSize();
  float s = _scaleFactor;
  Camera* cam = eventCamera();
  if (!cam) {
    // For 1080 x 1920 pixels and a scale of 2, the canvas is 540 x 960 units, scaled by 2 and
    // centred at (540, 960), so it covers exactly its pixels.
    Place({pixels.x * 0.5f, pixels.y * 0.5f, 0}, Quat::Identity(), pixels / s, s);
    return;
  }
  // The plane fills the camera's view: a pixel of the view is this many world units there.
  float worldPerPixel = cam->orthographic
                            ? 2 * cam->orthographicSize / std::max(1.0f, pixels.y)
                            : 2 * _planeDistance * std::tan(cam->fieldOfView * kDeg2Rad * 0.5f) /
                                  std::max(1.0f, pixels.y);
  Transform& ct = cam->transform();
  // With an orthographic size of 5 and a view 1000 pixels high, a pixel is 0.01 world units, so a
  // scale of 2 makes each canvas unit 0.02 world units.
  Place(ct.position() + ct.forward() * _planeDistance, ct.rotation(), pixels / s, s * worldPerPixel);
}

// Follows the camera actually in use, so a screen-camera canvas without one counts as an overlay.
Renderer::Space Canvas::space() const {
  return eventCamera() ? Space::World : Space::ScreenOverlay;
}

float Canvas::SortDepth() const { return transform().position().z; }

void Canvas::Draw(RenderContext& ctx) {
  if (!drawsItself()) return;  // drawn inside the canvas above
  Camera* cam = eventCamera();
  if (cam && ctx.camera != cam) return;  // only its own camera's pass shows it
  RebuildLayoutIfDirty();
  ui::DrawCanvas(*this, ctx);
}

void Canvas::Awake() {
  if (!rectTransform())
    Log::Error("Canvas on " + gameObject().name() + " has no RectTransform; create it as an interface object");
}

void Canvas::OnEnable() {
  ui::UISystem::Current().Add(this);
  SetLayoutDirty();
}

void Canvas::OnDisable() {
  if (auto* sys = ui::UISystem::Find()) sys->Remove(this);
}

}  // namespace engine
