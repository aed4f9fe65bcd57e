#pragma once
// The shape of an object for 2D physics. It joins the body of the nearest Rigidbody2D on
// its object or a parent; without one it is a static body of its own at its transform.
// Geometry is given in the object's local space and scales with the transform's lossy
// scale; changing it (or the scale) reshapes the Box2D fixtures before the next step.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

namespace physics {
class ContactQueue;
class ShapeList;
}  // namespace physics

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  // Triggers report overlaps (OnTrigger…2D) and push nothing.
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool on);
  // kg per square unit; decides mass only when the body uses auto mass.
  float density() const { return _density; }
  void SetDensity(float d);
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
  // The material in force: this collider's, else its body's, else the defaults.
  PhysicsMaterial2D effectiveMaterial() const;

  // The body this collider is part of, or null when it is static on its own.
  Rigidbody2D* attachedRigidbody() const { return _rigidbody; }
  // World-space bounding box of the shapes (empty, at the transform, when there are none).
  Rect bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  bool IsTouching(const Collider2D& other) const;
  // How many Box2D shapes make this collider (0 while disabled or degenerate).
  int shapeCount() const { return static_cast<int>(_fixtures.size()); }

 protected:
  Collider2D() = default;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

  // Describe the geometry in local space (offset included).
  virtual void BuildShapes(physics::ShapeList& shapes) const = 0;
  // Subclasses call this when their geometry changes.
  void Reshape();

 private:
  friend class Physics2D;
  friend class Rigidbody2D;
  friend class physics::ContactQueue;

  // The geometry and what it depends on, as last built.
  struct Signature {
    Vec3 scale{};
    Vec3 relativePosition{};
    Quat relativeRotation{};
    const Transform* parent = nullptr;
    const Transform* root = nullptr;
    bool operator==(const Signature&) const = default;
  };

  Rigidbody2D* FindHome() const;
  Signature CurrentSignature(const Rigidbody2D* home) const;
  // Reshapes in place when the pieces still fit, else makes new fixtures (on a new body if
  // the nearest Rigidbody2D changed). `recreate` forces new fixtures.
  void Rebuild(bool recreate = false);
  void DestroyFixtures();
  void DestroyStaticBody();
  void ForgetFixtures() {
    _fixtures.clear();
    _rigidbody = nullptr;
    _homeless = true;
  }
  void ApplyMaterial();
  void ApplyTrigger();
  // Physics2D's step: teleport the static body and reshape when the transform changed.
  void SyncFromTransform();
  void ForgetWorld();

  Vec2 _offset;
  bool _isTrigger = false;
  float _density = 1;
  std::shared_ptr<PhysicsMaterial2D> _material;

  Physics2D* _physics = nullptr;  // set while enabled; the system outlives the collider
  Rigidbody2D* _rigidbody = nullptr;
  b2Body* _staticBody = nullptr;  // own body when no Rigidbody2D holds this collider
  std::vector<b2Fixture*> _fixtures;
  bool _homeless = false;  // its body went away; find a new one before the next step
  int _filterLayer = 0;    // the layer the contact filter last saw
  Signature _signature;
  physics::PoseStamp _pose;  // of the static body
  std::size_t _registryIndex = 0;
};

}  // namespace engine
