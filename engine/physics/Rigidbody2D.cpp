/*
 * Keeps a component's physics settings in fields, mirrors them into a Box2D body while one exists,
 * and carries poses between that body and the transform. OnEnable builds the body from the fields;
 * OnDisable saves the velocities and destroys it. Around a step, SyncFromTransform pushes outside
 * transform changes into the body, BeforeStep turns move requests into velocities, and AfterStep
 * writes the resulting pose back. The recorded pose stamp and last written pose tell the two
 * directions apart. Box2D recomputes mass on several changes, so RefreshMass has to follow them to
 * restore the mass asked for.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/WakeTouching.h"

namespace engine {
namespace {

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// The range the games' engine clamps mass to; zero would make Box2D invent a mass of 1.
constexpr float kMinMass = 0.0001f, kMaxMass = 1e6f;

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

// The system pointer must be set before CreateBody, which makes the body in that system's world.
void Rigidbody2D::OnEnable() {
  _physics = &Physics2D::Current();
  _physics->Register(this);
  CreateBody();
  // Colliders already in the world on this object or below it, for which this is now the
  // nearest body, move over from wherever they were.
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>())
    if (c->_physics && c->_rigidbody != this && c->FindHome() == this) c->Rebuild();
}

// Velocities come from the fields, so a body that was disabled while moving carries on at the same
// speed when enabled again.
void Rigidbody2D::CreateBody() {
  b2BodyDef def;
  def.type = ToB2(_type);
  Vec3 p = transform().position();
  def.position.Set(p.x, p.y);
  def.angle = physics::ZAngleRadians(transform().rotation());
  def.linearVelocity = physics::ToB2(_velocity);
  def.angularVelocity = _angularVelocity;
  def.linearDamping = _drag;
  def.angularDamping = _angularDrag;
  def.gravityScale = _gravityScale;
  def.fixedRotation = freezeRotation();
  def.bullet = _detection == CollisionDetectionMode2D::Continuous;
  def.allowSleep = _sleepMode != RigidbodySleepMode2D::NeverSleep;
  def.awake = _sleepMode != RigidbodySleepMode2D::StartAsleep;
  def.enabled = _simulated;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  _body = _physics->world().CreateBody(&def);
  // The body already stands at the transform's pose. Recording that keeps the next
  // SyncFromTransform from teleporting it and waking its neighbours for nothing.
  _pose.Record(transform());
  _writtenPosition = def.position;
  _writtenAngle = def.angle;
  RefreshMass();
}

// Returns at once if ForgetWorld has already cut the links. Otherwise the order matters:
// velocities are read while the body exists, and colliders drop their fixture pointers before
// DestroyBody frees the fixtures.
void Rigidbody2D::OnDisable() {
  if (!_physics) return;
  Physics2D* physics = _physics;
  std::vector<Collider2D*> leaving = _colliders;
  // A name before :: is looked up as a namespace or type, so the local pointer called physics does
  // not hide the namespace. The scope stays open until the function returns, and so spans the
  // destruction of the body.
  physics::RemovalScope scope(physics->contacts(), leaving);
  _velocity = physics::FromB2(_body->GetLinearVelocity());
  _angularVelocity = _body->GetAngularVelocity();
  // The fixtures go with the body. Colliders that stay find a new home before the next step.
  for (Collider2D* c : leaving) c->ForgetFixtures();
  _colliders.clear();
  physics->world().DestroyBody(_body);
  _body = nullptr;
  physics->Unregister(this);
  _physics = nullptr;
  _moveToPosition = _moveToRotation = false;
}

// Drops the pointers without calling Box2D or saving velocities. A later OnDisable then finds no
// system and does nothing.
void Rigidbody2D::ForgetWorld() {
  _physics = nullptr;
  _body = nullptr;
  _colliders.clear();
}

// Attaching twice keeps one entry. Unlike Detach, this leaves the mass alone.
void Rigidbody2D::Attach(Collider2D* c) {
  if (std::find(_colliders.begin(), _colliders.end(), c) == _colliders.end()) _colliders.push_back(c);
}

void Rigidbody2D::Detach(Collider2D* c) {
  std::erase(_colliders, c);
  RefreshMass();
}

// ResetMassData derives mass, centre and inertia from the shapes' densities. With auto mass, or on
// a body that is not dynamic, that result stands.
void Rigidbody2D::RefreshMass() {
  if (!_body) return;
  _body->ResetMassData();
  if (_type != RigidbodyType2D::Dynamic || _useAutoMass) return;
  // Keep the shapes' centre of mass and the distribution of inertia, at the mass asked for.
  b2MassData md;
  _body->GetMassData(&md);
  float cc = b2Dot(md.center, md.center);
  // Box2D gives inertia about the body's origin, so the offset part is taken off before scaling
  // and put back after. With shapes of mass 2, inertia 5 and centre (1, 0), the central part is 5
  // - 2 * 1 = 3. Asking for mass 4 doubles it to 6, and 6 + 4 * 1 = 10 is stored. Shapes without
  // mass give 0, which avoids the division.
  float central = md.mass > 0 ? (md.I - md.mass * cc) * (_mass / md.mass) : 0;
  md.mass = _mass;
  // Box2D insists the central inertia it derives back is positive; a shape too thin to have
  // any simply does not turn.
  md.I = central > 1e-5f * (1 + _mass * cc) ? central + _mass * cc : 0;
  _body->SetMassData(&md);
}

void Rigidbody2D::ApplyMaterialToColliders() {
  for (Collider2D* c : _colliders) c->ApplyMaterial();
}

// --- settings ---------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == _type) return;
  _type = type;
  if (!_body) return;
  // Box2D drops the body's contacts on a type change; both sides hear the exit, and the
  // contacts the new type still makes begin again on the next step.
  physics::RemovalScope scope(_physics->contacts(), {});
  _body->SetType(ToB2(type));
  // SetType recomputes mass from the shapes, which would lose the mass asked for.
  RefreshMass();
}

// The body stays in the world with its fixtures and settings. Disabling it drops its contacts,
// hence the scope around the call.
void Rigidbody2D::SetSimulated(bool on) {
  if (on == _simulated) return;
  _simulated = on;
  if (!_body) return;
  physics::RemovalScope scope(_physics->contacts(), {});
  _body->SetEnabled(on);
}

// A dynamic body reports what Box2D uses, which under auto mass differs from the stored figure. In
// other cases the stored mass is returned, since Box2D gives static and kinematic bodies a mass of
// 0.
float Rigidbody2D::mass() const {
  if (_body && _type == RigidbodyType2D::Dynamic) return _body->GetMass();
  return _mass;
}

// A mass of 0 or below is stored as 0.0001.
void Rigidbody2D::SetMass(float kg) {
  _mass = std::clamp(kg, kMinMass, kMaxMass);
  RefreshMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  _useAutoMass = on;
  RefreshMass();
}

// Moves Box2D's value from the body's origin to the centre of mass, undoing the offset part
// RefreshMass adds. Without a body there are no shapes to measure, so it is 0.
float Rigidbody2D::inertia() const {
  if (!_body) return 0;
  b2Vec2 c = _body->GetLocalCenter();
  return _body->GetInertia() - _body->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return _body ? physics::FromB2(_body->GetWorldCenter()) : transform().position().xy();
}

void Rigidbody2D::SetGravityScale(float s) {
  _gravityScale = s;
  if (_body) {
    _body->SetGravityScale(s);
    // A sleeping body would not feel the new gravity until something else woke it.
    _body->SetAwake(true);
  }
}

// Negative damping would speed the body up, so it is raised to 0.
void Rigidbody2D::SetDrag(float d) {
  _drag = std::max(0.0f, d);
  if (_body) _body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float d) {
  _angularDrag = std::max(0.0f, d);
  if (_body) _body->SetAngularDamping(_angularDrag);
}

Vec2 Rigidbody2D::velocity() const { return _body ? physics::FromB2(_body->GetLinearVelocity()) : _velocity; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  _velocity = v;
  if (_body) _body->SetLinearVelocity(physics::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return (_body ? _body->GetAngularVelocity() : _angularVelocity) * kRad2Deg;
}

// Degrees outside, radians in the field and in Box2D: 180 is kept as about 3.14.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  _angularVelocity = degreesPerSecond * kDeg2Rad;
  if (_body) _body->SetAngularVelocity(_angularVelocity);
}

Vec2 Rigidbody2D::position() const {
  return _body ? physics::FromB2(_body->GetPosition()) : transform().position().xy();
}

// A moving body is teleported at once, but its transform keeps the old pose until AfterStep sees
// that the body differs from the last written position.
void Rigidbody2D::SetPosition(Vec2 p) {
  if (!_body || _type == RigidbodyType2D::Static) {
    // Nothing moves a static body's transform after a step, so move it now.
    Vec3 cur = transform().position();
    transform().SetPosition({p.x, p.y, cur.z});
    return;  // the step's sync teleports the body
  }
  _body->SetTransform(physics::ToB2(p), _body->GetAngle());
  _body->SetAwake(true);
}

// Box2D does not wrap angles, so a body that has spun can report more than 360 degrees.
float Rigidbody2D::rotation() const {
  return (_body ? _body->GetAngle() : physics::ZAngleRadians(transform().rotation())) * kRad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!_body || _type == RigidbodyType2D::Static) {
    physics::SetZAngle(transform(), degrees * kDeg2Rad);
    return;
  }
  _body->SetTransform(_body->GetPosition(), degrees * kDeg2Rad);
  _body->SetAwake(true);
}

// Unknown bits are dropped: 12 & 7 leaves 4, rotation only. Freezing rotation makes Box2D
// recompute the mass, so RefreshMass follows. Frozen positions need no call here; BeforeStep and
// AfterStep enforce them.
void Rigidbody2D::SetConstraints(int flags) {
  _constraints = flags & kFreezeAll;
  if (!_body) return;
  _body->SetFixedRotation(freezeRotation());
  RefreshMass();
}

void Rigidbody2D::SetFreezeRotation(bool on) {
  SetConstraints(on ? (_constraints | kFreezeRotation) : (_constraints & ~kFreezeRotation));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  _detection = mode;
  if (_body) _body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// StartAsleep matters only when CreateBody makes the body. On a living one this just decides
// whether it may fall asleep.
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  _sleepMode = mode;
  if (_body) _body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  _material = std::move(material);
  ApplyMaterialToColliders();
}

// --- forces and moves --------------------------------------------------------------------

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulseToCenter(physics::ToB2(force), true);
  else
    _body->ApplyForceToCenter(physics::ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulse(physics::ToB2(force), physics::ToB2(worldPosition), true);
  else
    _body->ApplyForce(physics::ToB2(force), physics::ToB2(worldPosition), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyAngularImpulse(torque, true);
  else
    _body->ApplyTorque(torque, true);
}

// Only notes the target. A second call before the step replaces the first, and OnDisable cancels a
// pending move.
void Rigidbody2D::MovePosition(Vec2 p) {
  _moveToPosition = true;
  _moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
  _moveToRotation = true;
  _moveAngle = degrees * kDeg2Rad;
}

bool Rigidbody2D::IsSleeping() const { return _body && !_body->IsAwake(); }

void Rigidbody2D::Sleep() {
  if (_body) _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}

// --- the step ------------------------------------------------------------------------------

void Rigidbody2D::SyncFromTransform() {
  // Only a transform changed since the last record gets through, so physics' own writes do not
  // come back as teleports.
  if (!_body || !_pose.Changed(transform())) return;
  Vec3 p = transform().position();
  float angle = physics::ZAngleRadians(transform().rotation());
  _body->SetTransform({p.x, p.y}, angle);
  physics::WakeTouching(_body);
  _pose.Record(transform());
  _writtenPosition.Set(p.x, p.y);
  _writtenAngle = angle;
}

// Needs a dt above zero, because moves divide by it.
void Rigidbody2D::BeforeStep(float dt) {
  _awakeBeforeStep = false;
  if (!_body || !_simulated) return;
  if (_type == RigidbodyType2D::Static && (_moveToPosition || _moveToRotation)) {
    // A static body has no velocity to sweep with; it just goes there.
    _body->SetTransform(_moveToPosition ? physics::ToB2(_moveTarget) : _body->GetPosition(),
                        _moveToRotation ? _moveAngle : _body->GetAngle());
    _moveToPosition = _moveToRotation = false;
    Vec3 cur = transform().position();
    b2Vec2 p = _body->GetPosition();
    transform().SetPosition({p.x, p.y, cur.z});
    physics::SetZAngle(transform(), _body->GetAngle());
    _pose.Record(transform());
    return;
  }
  if (_moveToPosition) {
    _velocityBeforeMove = _body->GetLinearVelocity();
    b2Vec2 d = physics::ToB2(_moveTarget) - _body->GetPosition();
    // The speed that covers the gap in one step: 0.5 units at a dt of 0.02 is 25 units per second.
    // The old velocity is kept for AfterStep to put back.
    _body->SetLinearVelocity((1.0f / dt) * d);
  }
  if (_moveToRotation) {
    _angularVelocityBeforeMove = _body->GetAngularVelocity();
    _body->SetAngularVelocity((_moveAngle - _body->GetAngle()) / dt);
  }
  if (_moveToPosition || _moveToRotation) _body->SetAwake(true);
  // Runs after the move request has set its velocity, so a frozen axis wins over MovePosition.
  if (_constraints & kFreezePosition) {
    _frozenPosition = _body->GetPosition();
    b2Vec2 v = _body->GetLinearVelocity();
    if (_constraints & kFreezePositionX) v.x = 0;
    if (_constraints & kFreezePositionY) v.y = 0;
    _body->SetLinearVelocity(v);
  }
  // Read last, so a body woken by a move above counts as awake.
  _awakeBeforeStep = _body->IsAwake();
}

void Rigidbody2D::AfterStep() {
  if (!_body || !_simulated || _type == RigidbodyType2D::Static) return;
  bool moved = _moveToPosition || _moveToRotation;
  if (moved) {
    if (_type == RigidbodyType2D::Kinematic) {
      // Nothing pushes back on a kinematic body: land exactly where asked.
      _body->SetTransform(_moveToPosition ? physics::ToB2(_moveTarget) : _body->GetPosition(),
                          _moveToRotation ? _moveAngle : _body->GetAngle());
    }
    // The sweep velocity served this step only. Left in place, it would carry the body on past its
    // target.
    if (_moveToPosition) _body->SetLinearVelocity(_velocityBeforeMove);
    if (_moveToRotation) _body->SetAngularVelocity(_angularVelocityBeforeMove);
    _moveToPosition = _moveToRotation = false;
  }
  // Contacts can still push a frozen axis during the step, so position and velocity are put back.
  // This follows the kinematic landing, which would otherwise move a frozen axis to the target.
  if (_constraints & kFreezePosition) {
    b2Vec2 p = _body->GetPosition();
    b2Vec2 v = _body->GetLinearVelocity();
    if (_constraints & kFreezePositionX) p.x = _frozenPosition.x, v.x = 0;
    if (_constraints & kFreezePositionY) p.y = _frozenPosition.y, v.y = 0;
    _body->SetTransform(p, _body->GetAngle());
    _body->SetLinearVelocity(v);
  }
  // Asleep before and after means the pose did not change. A body that fell asleep during this
  // step was awake before it, so its last pose is still written.
  if (!moved && !_awakeBeforeStep && !_body->IsAwake()) return;
  b2Vec2 p = _body->GetPosition();
  float angle = _body->GetAngle();
  Transform& t = transform();
  // Exact comparison is intended: it asks whether the body still holds the very values last
  // written. The object's z is kept, as 2D physics has no say in it.
  if (p.x != _writtenPosition.x || p.y != _writtenPosition.y) {
    Vec3 cur = t.position();
    t.SetPosition({p.x, p.y, cur.z});
  }
  if (angle != _writtenAngle) physics::SetZAngle(t, angle);
  _writtenPosition = p;
  _writtenAngle = angle;
  // Marks this pose as physics' own, or the next SyncFromTransform would take it for an outside
  // change.
  _pose.Record(t);
}

}  // namespace engine
