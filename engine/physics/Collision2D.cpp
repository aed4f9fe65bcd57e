/*
 * Bundles the two colliders of a contact with its relative velocity and contact points, and
 * answers questions about bodies and objects through those colliders.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

Collision2D::Collision2D(Collider2D& collider, Collider2D& otherCollider, Vec2 relativeVelocity,
                         std::vector<ContactPoint2D> contacts)
    : _collider(&collider),
      _otherCollider(&otherCollider),
      _relativeVelocity(relativeVelocity),
      _contacts(std::move(contacts)) {}

// Asked of the collider at each call, so the answer follows a change of body.
Rigidbody2D* Collision2D::rigidbody() const { return collider().attachedRigidbody(); }
Rigidbody2D* Collision2D::otherRigidbody() const { return otherCollider().attachedRigidbody(); }
GameObject& Collision2D::gameObject() const { return collider().gameObject(); }
Transform& Collision2D::transform() const { return collider().transform(); }

}  // namespace engine
