#pragma once
// A ribbon through a list of points, facing the camera: its width and colour run from
// the start values at the first point to the end values at the last.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Strip.h"
#include "engine/render/gpu/Material.h"

namespace engine {

class Mesh;

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(_positions.size()); }
  void SetPositionCount(int n) { _positions.resize(static_cast<std::size_t>(std::max(0, n))); }
  Vec3 GetPosition(int i) const;
  void SetPosition(int i, Vec3 p);
  void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
  const std::vector<Vec3>& positions() const { return _positions; }

  float startWidth = 1, endWidth = 1;  // world units
  Color startColor = Color::White(), endColor = Color::White();
  bool useWorldSpace = true;  // false: the points are in the object's space
  bool loop = false;          // closes the line back to its first point

  // null: plain vertex colours ("Sprites/Default" with no texture).
  const std::shared_ptr<gpu::Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<gpu::Material> m) { _material = std::move(m); }

  // The ribbon as it faces `camera` (null: looking down +z), in world units.
  void BakeMesh(Mesh& out, const Camera* camera = nullptr) const;

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(RenderContext& ctx) override;
  std::string TypeName() const override { return "LineRenderer"; }

 private:
  std::vector<StripPoint> StripPoints() const;

  std::vector<Vec3> _positions;
  std::shared_ptr<gpu::Material> _material;
};

}  // namespace engine
