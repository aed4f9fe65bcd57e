#pragma once
// Base of everything a camera draws: sprites, meshes, particles, trails, lines and
// canvases. The render system gathers the active renderers each frame, sorts them by
// sorting layer, then order in layer, then distance, and calls Draw.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

namespace gpu {
class Device;
class SpriteBatch;
}  // namespace gpu
class Camera;
class RenderSystem;

// What a renderer draws with during one camera's pass.
struct RenderContext {
  gpu::Device& device;
  gpu::SpriteBatch& batch;  // flush it before drawing anything that is not a batched quad
  const Camera* camera;     // null for screen-space overlay passes
  Mat4 viewProjection;
  int targetWidth;
  int targetHeight;
  // The system running the pass (shared textures such as the default particle); null when
  // a test draws a renderer by hand.
  RenderSystem* system = nullptr;
};

// Named sorting layers, drawn in the order they were added ("Default" is always first).
class SortingLayers {
 public:
  static int IdOf(const std::string& name);  // adds an unknown name at the end
  static int OrderOf(int id);
  static const std::string& NameOf(int id);
};

class Renderer : public Component {
 public:
  enum class Space { World, ScreenOverlay };

  int sortingLayerID() const { return _sortingLayer; }
  const std::string& sortingLayerName() const { return SortingLayers::NameOf(_sortingLayer); }
  void SetSortingLayerName(const std::string& name) { _sortingLayer = SortingLayers::IdOf(name); }
  void SetSortingLayerID(int id) { _sortingLayer = id; }
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // World renderers are drawn by cameras whose culling mask has the object's layer;
  // overlay renderers (screen-space canvases) are drawn once, after every camera.
  virtual Space space() const { return Space::World; }
  // Depth used to order renderers of the same layer and order (farther first).
  virtual float SortDepth() const;
  virtual void Draw(RenderContext& ctx) = 0;

  // The world box this renderer covers; false when it has none (never culled then).
  virtual bool GetWorldBounds(Bounds& out) const { return false; }
  // Drawn by some camera in the frame last rendered (or the one being rendered).
  bool isVisible() const;

 protected:
  bool WantsUpdates() const override { return false; }

 private:
  friend class RenderSystem;
  int _sortingLayer = 0;
  int _sortingOrder = 0;
  long long _drawnFrame = -2;  // the render system's frame number when a camera last drew it
};

}  // namespace engine
