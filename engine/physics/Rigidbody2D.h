#pragma once
// A body that moves its object under 2D physics. Colliders on the same object or on
// children (down to the next Rigidbody2D) become its shapes. Settings made before the body
// exists (object inactive, inside a template builder) are kept and applied when it is made.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

// Bit flags.
enum RigidbodyConstraints2D : int {
  kConstraintNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return _type; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return _type == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  // Off: the body and its colliders leave the simulation and the queries, keeping settings.
  bool simulated() const { return _simulated; }
  void SetSimulated(bool on);

  // Mass in kilograms; with useAutoMass the colliders' area × density decides instead.
  float mass() const;
  void SetMass(float kg);
  bool useAutoMass() const { return _useAutoMass; }
  void SetUseAutoMass(bool on);
  // Rotational inertia about the centre of mass, kg·units².
  float inertia() const;
  Vec2 worldCenterOfMass() const;

  float gravityScale() const { return _gravityScale; }
  void SetGravityScale(float s);
  // Linear and angular damping, per second.
  float drag() const { return _drag; }
  void SetDrag(float d);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float d);

  Vec2 velocity() const;  // units/s
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees/s, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  // The body's pose; setting it teleports the body and the transform follows after the step.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  float rotation() const;  // degrees
  void SetRotation(float degrees);

  int constraints() const { return _constraints; }
  void SetConstraints(int flags);
  bool freezeRotation() const { return (_constraints & kFreezeRotation) != 0; }
  void SetFreezeRotation(bool on);
  CollisionDetectionMode2D collisionDetectionMode() const { return _detection; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
  RigidbodySleepMode2D sleepMode() const { return _sleepMode; }
  void SetSleepMode(RigidbodySleepMode2D mode);

  // The material of attached colliders that have none of their own.
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to the pose during the next step, sweeping through what lies between
  // (unlike SetPosition, which teleports).
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  int attachedColliderCount() const { return static_cast<int>(_colliders.size()); }

  std::string TypeName() const override { return "Rigidbody2D"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  friend class Physics2D;
  friend class Collider2D;

  void CreateBody();
  void Attach(Collider2D* c);
  void Detach(Collider2D* c);
  void RefreshMass();
  void ApplyMaterialToColliders();
  // Physics2D's step, in order.
  void SyncFromTransform();
  void BeforeStep(float dt);
  void AfterStep();
  void ForgetWorld();

  RigidbodyType2D _type = RigidbodyType2D::Dynamic;
  bool _simulated = true;
  float _mass = 1;
  bool _useAutoMass = false;
  float _gravityScale = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  Vec2 _velocity;              // kept while there is no body
  float _angularVelocity = 0;  // radians/s, kept while there is no body
  int _constraints = kConstraintNone;
  CollisionDetectionMode2D _detection = CollisionDetectionMode2D::Discrete;
  RigidbodySleepMode2D _sleepMode = RigidbodySleepMode2D::StartAwake;
  std::shared_ptr<PhysicsMaterial2D> _material;

  Physics2D* _physics = nullptr;  // the system that holds the body; outlives it
  b2Body* _body = nullptr;
  std::vector<Collider2D*> _colliders;  // attached, in attach order
  std::size_t _registryIndex = 0;       // index in Physics2D's list

  // Transform sync: what the transform said when physics last touched it, and the body
  // pose written to it then (so an untouched, resting body costs no transform writes).
  physics::PoseStamp _pose;
  b2Vec2 _writtenPosition{0, 0};
  float _writtenAngle = 0;
  bool _awakeBeforeStep = false;

  // MovePosition / MoveRotation for the next step.
  bool _moveToPosition = false, _moveToRotation = false;
  Vec2 _moveTarget;
  float _moveAngle = 0;  // radians
  b2Vec2 _velocityBeforeMove{0, 0};
  float _angularVelocityBeforeMove = 0;
  b2Vec2 _frozenPosition{0, 0};
};

}  // namespace engine
