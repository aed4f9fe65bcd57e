/*
 * Runs a Box2D world in fixed steps and keeps flat lists of the bodies and colliders taking part.
 * Simulate copies moved transforms in, steps Box2D, copies poses back and then lets the contact
 * queue call components. That queue is Box2D's listener and filter, and it reads the same layer
 * table that the mask setters change. The busy flag spans the whole step, so callbacks can neither
 * step again nor replace the world.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// The queue keeps a reference to `_layers` and must exist before StartWorld hands its pointer to
// Box2D.
Physics2D::Physics2D() : _contacts(std::make_unique<physics::ContactQueue>(_layers)) { StartWorld(); }

void Physics2D::StartWorld() {
  _world = std::make_unique<b2World>(physics::ToB2(_gravity));
  _world->SetContactListener(_contacts.get());
  _world->SetContactFilter(_contacts.get());
}

void Physics2D::OnSceneUnloaded(Scene&) {
  // Registered components may hold pointers into the old world, so it is replaced only once both
  // lists and Box2D's own body count are empty.
  if (_busy || !_bodies.empty() || !_colliders.empty() || _world->GetBodyCount() > 0) return;
  _world->SetContactListener(nullptr);
  _world->SetContactFilter(nullptr);
  StartWorld();
}

Physics2D::~Physics2D() {
  // Normally every component has left already (the world tears objects down before its
  // systems); anything still here must not follow pointers into the freed Box2D world.
  for (Rigidbody2D* rb : _bodies) rb->ForgetWorld();
  for (Collider2D* c : _colliders) c->ForgetWorld();
  _world->SetContactListener(nullptr);
  _world->SetContactFilter(nullptr);
  _world.reset();
}

Physics2D& Physics2D::Current() { return World::Current().GetSystem<Physics2D>(); }

void Physics2D::SetGravity(Vec2 g) {
  _gravity = g;
  _world->SetGravity(physics::ToB2(g));
  // Sleeping bodies would otherwise ignore the new pull until something nudged them.
  for (Rigidbody2D* rb : _bodies)
    if (rb->_body) rb->_body->SetAwake(true);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  _layers.Ignore(layerA, layerB, ignore);
  RefilterAll();
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
  _layers.SetMask(layer, static_cast<std::uint32_t>(mask));
  RefilterAll();
}

// Box2D keeps existing contacts without asking the filter again; Refilter flags them for a new
// check at the next step.
void Physics2D::RefilterAll() {
  for (Collider2D* c : _colliders)
    for (b2Fixture* f : c->_fixtures) f->Refilter();
}

void Physics2D::FixedStep(float dt) {
  if (_autoSimulation) Simulate(dt);
}

void Physics2D::Simulate(float dt) {
  if (_busy) {
    Log::Error("Physics2D.Simulate can't be called from a physics callback; the call was ignored");
    return;
  }
  // Written this way round so that NaN is refused along with zero and negative steps.
  if (!(dt > 0)) return;
  struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
  } busy(_busy);

  SyncTransforms();
  // Index loops: a callback during the sync may add or remove components.
  for (std::size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->BeforeStep(dt);
  _contacts->SetStepping(true);
  _world->Step(dt, _velocityIterations, _positionIterations);
  _contacts->SetStepping(false);
  for (std::size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->AfterStep();
  // Comes after AfterStep so callbacks see transforms that match the step, with Box2D unlocked
  // again.
  _contacts->DispatchStep();
}

void Physics2D::SyncTransforms() {
  for (std::size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->SyncFromTransform();
  for (std::size_t i = 0; i < _colliders.size(); ++i) _colliders[i]->SyncFromTransform();
}

void Physics2D::Register(Rigidbody2D* rb) {
  rb->_registryIndex = _bodies.size();
  _bodies.push_back(rb);
}

// Constant-time removal that gives up order: taking index 1 from four entries moves the one at 3
// into 1 and updates its stored index.
void Physics2D::Unregister(Rigidbody2D* rb) {
  std::size_t i = rb->_registryIndex;
  if (i >= _bodies.size() || _bodies[i] != rb) return;
  _bodies[i] = _bodies.back();
  _bodies[i]->_registryIndex = i;
  _bodies.pop_back();
}

void Physics2D::Register(Collider2D* c) {
  c->_registryIndex = _colliders.size();
  _colliders.push_back(c);
}

void Physics2D::Unregister(Collider2D* c) {
  std::size_t i = c->_registryIndex;
  if (i >= _colliders.size() || _colliders[i] != c) return;
  _colliders[i] = _colliders.back();
  _colliders[i]->_registryIndex = i;
  _colliders.pop_back();
}

bool Physics2D::Accepts(const Collider2D& c, std::uint32_t mask) const {
  if (!c._physics) return false;
  if (!_queriesHitTriggers && c.isTrigger()) return false;
  // Layer 2 tests the bit worth 4, which kDefaultRaycastLayers leaves out.
  return (mask & physics::LayerMatrix::Bit(c.gameObject().layer())) != 0;
}

}  // namespace engine
