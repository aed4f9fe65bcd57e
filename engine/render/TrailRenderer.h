#pragma once
// The path its object has just travelled, as a ribbon facing the camera: a point is kept
// each time the object has moved minVertexDistance, and dropped `time` seconds later. The
// head (the object) gets the start width and colour, the oldest point the end ones.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/ColorGradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Strip.h"
#include "engine/render/gpu/Material.h"

namespace engine {

class Mesh;

class TrailRenderer : public Renderer {
 public:
  float time = 5;                  // seconds a point lasts (scaled game time)
  float minVertexDistance = 0.1f;  // world units
  float startWidth = 1, endWidth = 0;
  Color startColor = Color::White(), endColor = Color{1, 1, 1, 0};
  // When set, the colour along the trail (0 at the head, 1 at the oldest point) instead of
  // the start and end colours: a rainbow that runs along a stroke.
  std::optional<ColorGradient> colorGradient;
  bool emitting = true;  // false: no new points; the old ones still fade away

  // null: plain vertex colours.
  const std::shared_ptr<gpu::Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<gpu::Material> m) { _material = std::move(m); }

  // Forgets the whole path (after the object jumps somewhere).
  void Clear() { _points.clear(); }
  // Keeps a point now, as if the object had passed there: a trail made this frame starts
  // where it was put, before its first LateUpdate.
  void AddPosition(Vec3 position);
  // Kept points, oldest first (the head is the object's current position, not counted).
  int positionCount() const { return static_cast<int>(_points.size()); }
  Vec3 GetPosition(int i) const;

  void BakeMesh(Mesh& out, const Camera* camera = nullptr) const;
  bool GetWorldBounds(Bounds& out) const override;
  void Draw(RenderContext& ctx) override;
  std::string TypeName() const override { return "TrailRenderer"; }

 protected:
  bool WantsUpdates() const override { return true; }
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double time;  // game time when kept
  };
  std::vector<StripPoint> StripPoints() const;

  std::vector<Point> _points;
  std::shared_ptr<gpu::Material> _material;
};

}  // namespace engine
