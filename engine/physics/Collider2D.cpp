/*
 * Keeps a collider's Box2D fixtures in step with its geometry, its transform and the body it
 * belongs to. Enabling registers it and calls Rebuild, which finds the nearest usable Rigidbody2D
 * or makes a static body, then creates the fixtures and records a signature of what they were
 * built from. SyncFromTransform later compares that signature with the present state and rebuilds
 * on a difference. Replacing or removing fixtures can run exit callbacks, so member state has to
 * be read again afterwards. A null world pointer means the collider is not in the simulation, and
 * Rebuild then does nothing.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeList.h"
#include "engine/physics/WakeTouching.h"

namespace engine {
namespace {

// A child collider's place on its parent's body is recomputed through two rotations each
// step; noise below this is not a change.
constexpr float kRelativeTolerance = 1e-5f;

bool Near(float a, float b) { return std::fabs(a - b) <= kRelativeTolerance; }

}  // namespace

Collider2D::~Collider2D() = default;

// The world pointer must be set before Rebuild, which returns at once without it.
void Collider2D::OnEnable() {
  _physics = &Physics2D::Current();
  _physics->Register(this);
  _filterLayer = gameObject().layer();
  Rebuild();
}

void Collider2D::OnDisable() {
  if (!_physics) return;
  Physics2D* physics = _physics;
  // Declared first so the exits it gathers are delivered after all the bookkeeping below.
  physics::RemovalScope scope(physics->contacts(), {this});
  DestroyFixtures();
  DestroyStaticBody();
  if (Rigidbody2D* rb = _rigidbody) {
    _rigidbody = nullptr;
    rb->Detach(this);
  }
  physics->Unregister(this);
  _physics = nullptr;
  _homeless = false;
}

// Drops the pointers without destroying anything in Box2D. With the world pointer null, a later
// OnDisable returns at once and touches none of the old bodies.
void Collider2D::ForgetWorld() {
  _physics = nullptr;
  _rigidbody = nullptr;
  _staticBody = nullptr;
  _fixtures.clear();
}

// The search starts at the collider's own object. A Rigidbody2D that has no Box2D body is passed
// over, so one further up can still be chosen.
Rigidbody2D* Collider2D::FindHome() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->_body) return rb;
  return nullptr;
}

Collider2D::Signature Collider2D::CurrentSignature(const Rigidbody2D* home) const {
  Signature s;
  const Transform& t = transform();
  s.scale = t.lossyScale();
  s.parent = t.parent();
  // The root shows when an ancestor has moved into another tree, which leaves the direct parent
  // unchanged but may change the nearest body.
  const Transform* root = &t;
  while (root->parent()) root = root->parent();
  s.root = root;
  // Only a collider on a child object needs its place relative to the body. Otherwise these fields
  // keep their defaults, so plain movement of the object never looks like a change of shape.
  if (home && &home->gameObject() != &gameObject()) {
    const Transform& bt = home->transform();
    s.relativePosition = bt.InverseTransformPoint(t.position());
    s.relativeRotation = bt.rotation().Inverse() * t.rotation();
  }
  return s;
}

void Collider2D::Reshape() { Rebuild(); }

void Collider2D::Rebuild(bool recreate) {
  if (!_physics) return;
  Rigidbody2D* home = FindHome();
  // Without a home, the body is the same only if the collider already has its own static one and
  // is attached to nothing.
  const bool sameBody = home ? home == _rigidbody : (_staticBody && !_rigidbody);
  if (!recreate && sameBody && !_homeless) {
    physics::ShapeList shapes(transform(), home ? home->transform() : transform());
    BuildShapes(shapes);
    if (!shapes.empty() && shapes.FitsInto(_fixtures)) {
      // Same pieces, new sizes: reshape in place so touching contacts carry on.
      shapes.ReshapeInPlace(_fixtures);
      b2Body* body = home ? home->_body : _staticBody;
      if (home) home->RefreshMass();
      body->SetTransform(body->GetPosition(), body->GetAngle());  // refits the broad-phase boxes
      physics::WakeTouching(body);
      _signature = CurrentSignature(home);
      return;
    }
  }
  {
    // This block ends the scope before anything new is built, so the exit callbacks run here,
    // while the collider has no fixtures.
    physics::RemovalScope scope(_physics->contacts(), {});
    DestroyFixtures();
  }
  if (!_physics) return;  // an exit callback disabled or destroyed this collider
  // Looked up again because a callback may have changed the hierarchy or the bodies since the
  // first search.
  home = FindHome();
  if (home) {
    DestroyStaticBody();
    if (_rigidbody != home) {
      if (_rigidbody) _rigidbody->Detach(this);
      _rigidbody = home;
      home->Attach(this);
    }
  } else {
    if (Rigidbody2D* rb = _rigidbody) {
      _rigidbody = nullptr;
      rb->Detach(this);
    }
    if (!_staticBody) {
      b2BodyDef def;
      def.type = b2_staticBody;
      Vec3 p = transform().position();
      def.position.Set(p.x, p.y);
      def.angle = physics::ZAngleRadians(transform().rotation());
      _staticBody = _physics->world().CreateBody(&def);
      _pose.Record(transform());
    }
  }
  b2Body* body = home ? home->_body : _staticBody;
  physics::ShapeList shapes(transform(), home ? home->transform() : transform());
  BuildShapes(shapes);
  // Has to follow the attachment above, since the fallback material is taken from the attached
  // body.
  PhysicsMaterial2D material = effectiveMaterial();
  b2FixtureDef def;
  def.density = _density;
  def.friction = material.friction;
  def.restitution = material.bounciness;
  def.isSensor = _isTrigger;
  // Leads from a fixture back to its collider; IsTouching relies on it.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  shapes.CreateFixtures(body, def, _fixtures);
  _homeless = false;
  _filterLayer = gameObject().layer();
  // Recorded last, so that the next sync compares against exactly what was built.
  _signature = CurrentSignature(home);
  if (home) home->RefreshMass();
  physics::WakeTouching(body);
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* f : _fixtures) f->GetBody()->DestroyFixture(f);
  _fixtures.clear();
}

void Collider2D::DestroyStaticBody() {
  if (!_staticBody) return;
  _physics->world().DestroyBody(_staticBody);
  _staticBody = nullptr;
}

// A collider that lost its body is rebuilt first and nothing else is checked, because Rebuild also
// refreshes the layer and the signature.
void Collider2D::SyncFromTransform() {
  if (_homeless) {
    Rebuild();
    return;
  }
  if (_staticBody && _pose.Changed(transform())) {
    Vec3 p = transform().position();
    _staticBody->SetTransform({p.x, p.y}, physics::ZAngleRadians(transform().rotation()));
    _pose.Record(transform());
    physics::WakeTouching(_staticBody);
  }
  if (int layer = gameObject().layer(); layer != _filterLayer) {
    _filterLayer = layer;
    // Box2D does not notice a changed layer by itself; Refilter makes it judge the existing
    // contacts again.
    for (b2Fixture* f : _fixtures) f->Refilter();
  }
  Signature now = CurrentSignature(_rigidbody);
  const Signature& was = _signature;
  // Scale and ancestry must match exactly, while the relative pose has a tolerance: a drift of
  // 0.000004 is ignored, one of 0.00002 causes a rebuild.
  bool same = now.scale == was.scale && now.parent == was.parent && now.root == was.root &&
              Near(now.relativePosition.x, was.relativePosition.x) &&
              Near(now.relativePosition.y, was.relativePosition.y) &&
              Near(now.relativeRotation.z, was.relativeRotation.z) &&
              Near(now.relativeRotation.w, was.relativeRotation.w);
  if (!same) Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (offset == _offset) return;
  _offset = offset;
  Reshape();
}

void Collider2D::SetIsTrigger(bool on) {
  if (on == _isTrigger) return;
  _isTrigger = on;
  // New fixtures rather than a flag flip, so touching contacts end and begin again as the
  // other kind (a solid contact never turns into a trigger one silently).
  Rebuild(true);
}

void Collider2D::SetDensity(float d) {
  // Negative values become zero. Box2D leaves the body's mass alone when a fixture's density
  // changes, hence the RefreshMass below.
  _density = std::max(0.0f, d);
  for (b2Fixture* f : _fixtures) f->SetDensity(_density);
  if (_rigidbody) _rigidbody->RefreshMass();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  _material = std::move(material);
  ApplyMaterial();
}

PhysicsMaterial2D Collider2D::effectiveMaterial() const {
  if (_material) return *_material;
  if (_rigidbody && _rigidbody->sharedMaterial()) return *_rigidbody->sharedMaterial();
  if (!_physics) {
    // Not in the world yet: look up the body this collider will join.
    for (const Transform* t = &transform(); t; t = t->parent())
      if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>())
        return rb->sharedMaterial() ? *rb->sharedMaterial() : PhysicsMaterial2D{};
  }
  return {};
}

void Collider2D::ApplyMaterial() {
  if (_fixtures.empty()) return;
  PhysicsMaterial2D m = effectiveMaterial();
  for (b2Fixture* f : _fixtures) {
    f->SetFriction(m.friction);
    f->SetRestitution(m.bounciness);
  }
  // Contacts mix the pair's values when they begin; refresh the ones already touching.
  for (b2ContactEdge* e = _fixtures.front()->GetBody()->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    // The list holds the contacts of the whole body, so those that belong only to its other
    // colliders are skipped.
    if (std::find(_fixtures.begin(), _fixtures.end(), c->GetFixtureA()) == _fixtures.end() &&
        std::find(_fixtures.begin(), _fixtures.end(), c->GetFixtureB()) == _fixtures.end())
      continue;
    c->ResetFriction();
    c->ResetRestitution();
  }
}

Rect Collider2D::bounds() const {
  if (_fixtures.empty()) {
    Vec3 p = transform().position();
    return {p.x, p.y, 0, 0};
  }
  b2AABB box;
  box.lowerBound.Set(0, 0);
  box.upperBound.Set(0, 0);
  // The first box replaces the zero one instead of joining it; otherwise the bounds would stretch
  // to the world origin.
  bool first = true;
  for (b2Fixture* f : _fixtures) {
    const b2Shape* shape = f->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB a;
      shape->ComputeAABB(&a, f->GetBody()->GetTransform(), child);
      if (shape->GetType() != b2Shape::e_circle) {
        // Polygons and edges carry a thin skin that is Box2D's, not the game's.
        b2Vec2 skin(shape->m_radius, shape->m_radius);
        a.lowerBound += skin;
        a.upperBound -= skin;
      }
      if (first)
        box = a;
      else
        box.Combine(a);
      first = false;
    }
  }
  // Corners become a position and a size: (2, 3) to (5, 4) gives {2, 3, 3, 1}.
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
          box.upperBound.y - box.lowerBound.y};
}

// Edge shapes enclose no area, so Box2D's point test is false for them.
bool Collider2D::OverlapPoint(Vec2 p) const {
  for (b2Fixture* f : _fixtures)
    if (f->TestPoint(physics::ToB2(p))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  if (_fixtures.empty()) return false;
  auto owner = [](b2Fixture* f) { return reinterpret_cast<const Collider2D*>(f->GetUserData().pointer); };
  // One fixture is enough to reach the list, as all of a collider's fixtures sit on the same body.
  for (b2ContactEdge* e = _fixtures.front()->GetBody()->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    // Box2D lists a contact as soon as the bounding boxes overlap, before the shapes themselves
    // meet.
    if (!c->IsTouching()) continue;
    const Collider2D* a = owner(c->GetFixtureA());
    const Collider2D* b = owner(c->GetFixtureB());
    // Either collider can be side A, so both orders are tried.
    if ((a == this && b == &other) || (a == &other && b == this)) return true;
  }
  return false;
}

}  // namespace engine
