// Ray casts and overlap queries of Physics2D.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

// Box2D needs a finite segment; this is far beyond any scene the games build.
constexpr float kLongestRay = 1e5f;

// The fixture's user data carries the collider's address as an integer. Zero comes back as null,
// so users of this test the result before touching it.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Collects candidates only. Box2D reports fixtures by their broad-phase boxes, which are larger
// than the shapes, so Overlap still has to test each one exactly.
class Gather : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    fixtures.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> fixtures;
};

class RayGather : public b2RayCastCallback {
 public:
  RayGather(std::function<bool(const Collider2D&)> accept, bool nearestOnly, float length)
      : _accept(std::move(accept)), _nearestOnly(nearestOnly), _length(length) {}
  // Box2D reports fixtures in no order of distance, and the return value steers the rest of the
  // cast. Returning the fraction cuts the ray there: after a hit at 0.6 one at 0.8 is no longer
  // reported, while one at 0.2 still is. Returning 1 keeps the full length, so every accepted
  // fixture is collected.
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!c || !_accept(*c)) return -1;  // ignore this fixture and go on
    hits.push_back({c, physics::FromB2(point), physics::FromB2(normal), fraction * _length, fraction});
    return _nearestOnly ? fraction : 1;
  }
  std::vector<RaycastHit2D> hits;

 private:
  std::function<bool(const Collider2D&)> _accept;
  bool _nearestOnly;
  float _length;
};

// Lowest z comes first. The stable sort leaves colliders at equal z in the order the query found
// them.
void SortByZ(std::vector<Collider2D*>& cs) {
  std::stable_sort(cs.begin(), cs.end(), [](Collider2D* a, Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  auto hits = Current().CastRay(origin, direction, distance, layerMask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return Current().CastRay(origin, direction, distance, layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto found = Current().Overlap(point, 0, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  return Current().Overlap(point, 0, layerMask, false);
}

// A negative radius is raised to 0, which turns the query into a point test.
Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, int layerMask) {
  auto found = Current().Overlap(centre, std::max(radius, 0.0f), layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, int layerMask) {
  return Current().Overlap(centre, std::max(radius, 0.0f), layerMask, false);
}

// Puts colliders around the origin first, then the ray's hits by rising distance, with each
// collider at most once.
std::vector<RaycastHit2D> Physics2D::CastRay(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                             bool nearestOnly) {
  std::vector<RaycastHit2D> hits;
  Vec2 dir = direction.Normalized();
  // A direction without length gives no ray. The negated comparison also turns away a NaN
  // distance, which a plain distance <= 0 would let through.
  if (dir.SqrLength() == 0 || !(distance > 0)) return hits;
  auto mask = static_cast<std::uint32_t>(layerMask);
  // An infinite distance becomes 1e5 here, which keeps the end point finite.
  float length = std::min(distance, kLongestRay);

  // Box2D's ray casts ignore shapes they start inside; the games expect those first.
  std::vector<Collider2D*> inside;
  // These hits come in Overlap's z order and get distance 0 and a normal pointing back along the
  // ray, as there is no surface crossing to report.
  if (_queriesStartInColliders) inside = Overlap(origin, 0, layerMask, false);
  for (Collider2D* c : inside) hits.push_back({c, origin, -dir, 0, 0});
  if (nearestOnly && !hits.empty()) return hits;

  // Colliders already listed are refused here, otherwise another shape of the same collider
  // further along could be hit as well.
  RayGather gather(
      [&](const Collider2D& c) {
        return Accepts(c, mask) && std::find(inside.begin(), inside.end(), &c) == inside.end();
      },
      nearestOnly, length);
  _world->RayCast(&gather, physics::ToB2(origin), physics::ToB2(origin + dir * length));
  // The nearest hit of a collider must come first, because the loop below keeps the first one it
  // sees.
  std::stable_sort(gather.hits.begin(), gather.hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  // One hit per collider (a concave polygon is several shapes), the nearest.
  for (const RaycastHit2D& h : gather.hits) {
    bool seen = std::any_of(hits.begin(), hits.end(),
                            [&](const RaycastHit2D& o) { return o.collider == h.collider; });
    if (!seen) hits.push_back(h);
    // With nearestOnly the list was still empty before this loop, so the first hit has been added
    // by now.
    if (nearestOnly) break;
  }
  return hits;
}

// Works in two stages: a box query for candidates, then an exact test per fixture.
std::vector<Collider2D*> Physics2D::Overlap(Vec2 centre, float radius, int layerMask, bool firstOnly) {
  std::vector<Collider2D*> found;
  auto mask = static_cast<std::uint32_t>(layerMask);
  b2Vec2 c = physics::ToB2(centre);
  // The margin gives the box some size even for a point: radius 0 makes it 0.0002 wide.
  float reach = radius + 1e-4f;
  b2AABB box;
  box.lowerBound.Set(c.x - reach, c.y - reach);
  box.upperBound.Set(c.x + reach, c.y + reach);
  Gather gather;
  _world->QueryAABB(&gather, box);

  b2CircleShape circle;
  circle.m_p = c;
  circle.m_radius = radius;
  // The circle's centre is already in world units, so its own transform does nothing.
  b2Transform identity;
  identity.SetIdentity();
  for (b2Fixture* f : gather.fixtures) {
    Collider2D* col = ColliderOf(f);
    // A collider with several fixtures is listed once. One whose first fixture missed is not in
    // the list yet, so its other fixtures still get their turn.
    if (!col || !Accepts(*col, mask) || std::find(found.begin(), found.end(), col) != found.end()) continue;
    bool hit = false;
    // A point is inside solid shapes only; Box2D's edges contain no point.
    if (radius <= 0) {
      hit = f->TestPoint(c);
    } else {
      for (int child = 0; child < f->GetShape()->GetChildCount() && !hit; ++child)
        hit = b2TestOverlap(&circle, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform());
    }
    if (hit) found.push_back(col);
  }
  SortByZ(found);
  // Trimmed after sorting, so the one kept has the lowest z and not merely the first place in
  // Box2D's order. That is why the loop above cannot stop at its first hit.
  if (firstOnly && found.size() > 1) found.erase(found.begin() + 1, found.end());
  return found;
}

}  // namespace engine
