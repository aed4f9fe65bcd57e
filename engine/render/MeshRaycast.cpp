/*
 * Finds where a ray meets triangle meshes by testing the triangles one by one and keeping the
 * nearest hit. The scene-wide cast tries each eligible renderer through the renderer overload,
 * which passes that object's mesh and matrix to the mesh overload. An empty result means a miss at
 * each level.
 */
#include "engine/render/MeshRaycast.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
// Möller–Trumbore: the ray parameter and the weights of corners b and c, if it meets.
bool Intersect(Vec3 o, Vec3 d, Vec3 a, Vec3 b, Vec3 c, float& t, float& u, float& v) {
  Vec3 e1 = b - a, e2 = c - a;
  Vec3 p = Vec3::Cross(d, e2);
  float det = Vec3::Dot(e1, p);
  // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
  // area, so there is nothing to divide by. Testing the absolute value keeps triangles seen from
  // behind.
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.0f / det;
  Vec3 s = o - a;
  u = Vec3::Dot(s, p) * inv;
  if (u < 0 || u > 1) return false;
  Vec3 q = Vec3::Cross(s, e1);
  v = Vec3::Dot(d, q) * inv;
  if (v < 0 || u + v > 1) return false;
  t = Vec3::Dot(e2, q) * inv;
  return t >= 0;
}
}  // namespace

std::optional<MeshRaycastHit> RaycastMesh(const Ray& ray, const Mesh& mesh, const Mat4& localToWorld,
                                          float maxDistance) {
  // Cast in the mesh's own space; distances are measured back in the world.
  Mat4 toLocal = localToWorld.Inverse();
  Vec3 o = toLocal.MultiplyPoint(ray.origin);
  // The direction is not normalised here, so under scaling t is no world distance, which is why
  // the hit is carried back before measuring.
  Vec3 d = toLocal.MultiplyVector(ray.direction);
  std::optional<MeshRaycastHit> best;
  std::size_t n = mesh.triangles.size() / 3;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t ia = mesh.triangles[3 * i], ib = mesh.triangles[3 * i + 1], ic = mesh.triangles[3 * i + 2];
    // A triangle with an index past the vertex array is skipped instead of read out of bounds.
    if (ia >= mesh.vertices.size() || ib >= mesh.vertices.size() || ic >= mesh.vertices.size()) continue;
    float t, u, v;
    if (!Intersect(o, d, mesh.vertices[ia], mesh.vertices[ib], mesh.vertices[ic], t, u, v)) continue;
    Vec3 local = o + d * t;
    Vec3 world = localToWorld.MultiplyPoint(local);
    float distance = Vec3::Distance(world, ray.origin);
    // On equal distances the earlier triangle stays.
    if (distance > maxDistance || (best && distance >= best->distance)) continue;
    MeshRaycastHit hit;
    hit.point = world;
    hit.distance = distance;
    hit.barycentricCoordinate = {1 - u - v, u, v};
    hit.triangleIndex = static_cast<int>(i);
    if (mesh.uv.size() == mesh.vertices.size())
      hit.textureCoord = mesh.uv[ia] * (1 - u - v) + mesh.uv[ib] * u + mesh.uv[ic] * v;
    // Crossing the transformed edges keeps the normal perpendicular under uneven scale; moving a
    // local normal by the same matrix would tilt it.
    Vec3 e1 = localToWorld.MultiplyVector(mesh.vertices[ib] - mesh.vertices[ia]);
    Vec3 e2 = localToWorld.MultiplyVector(mesh.vertices[ic] - mesh.vertices[ia]);
    Vec3 normal = Vec3::Cross(e1, e2).Normalized();
    hit.normal = Vec3::Dot(normal, ray.direction) > 0 ? -normal : normal;
    best = hit;
  }
  return best;
}

std::optional<MeshRaycastHit> RaycastMesh(const Ray& ray, const MeshRenderer& renderer, float maxDistance) {
  const Mesh* mesh = renderer.mesh();
  if (!mesh) return std::nullopt;
  auto hit = RaycastMesh(ray, *mesh, renderer.transform().localToWorldMatrix(), maxDistance);
  if (hit) hit->renderer = const_cast<MeshRenderer*>(&renderer);
  return hit;
}

std::optional<MeshRaycastHit> RaycastMeshes(const Ray& ray, float maxDistance, int layerMask) {
  World* world = World::CurrentOrNull();
  if (!world) return std::nullopt;
  std::optional<MeshRaycastHit> best;
  for (MeshRenderer* r : world->FindObjectsOfType<MeshRenderer>()) {
    int layer = r->gameObject().layer();
    // The layer range is checked before the shift, which is undefined for negative counts or
    // counts of 32 and more.
    if (!r->enabled() || layer < 0 || layer >= 32 || !(layerMask & (1 << layer))) continue;
    auto hit = RaycastMesh(ray, *r, maxDistance);
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  return best;
}

}  // namespace engine
