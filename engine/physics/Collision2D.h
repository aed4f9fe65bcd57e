#pragma once
// What a component hears in OnCollisionEnter2D / OnCollisionExit2D: the collider it met
// (`collider`, on the other object) and its own (`otherCollider`), in the words of the engine
// the games were written for. Both colliders exist for the length of the callback; keep the
// Collision2D no longer than that (its accessors throw MissingReference once a side is gone).
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

class Collision2D {
 public:
  Collision2D(Collider2D& collider, Collider2D& otherCollider, Vec2 relativeVelocity,
              std::vector<ContactPoint2D> contacts);

  // The incoming collider, on the other object.
  Collider2D& collider() const { return *_collider; }
  // This object's collider.
  Collider2D& otherCollider() const { return *_otherCollider; }
  // The other object's body, or null for a static collider.
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;
  GameObject& gameObject() const;
  Transform& transform() const;

  // The other body's velocity minus this one's when the contact began (or ended), units/s.
  Vec2 relativeVelocity() const { return _relativeVelocity; }
  int contactCount() const { return static_cast<int>(_contacts.size()); }
  const ContactPoint2D& GetContact(int index) const { return _contacts.at(static_cast<std::size_t>(index)); }
  const std::vector<ContactPoint2D>& contacts() const { return _contacts; }

 private:
  Ref<Collider2D> _collider;
  Ref<Collider2D> _otherCollider;
  Vec2 _relativeVelocity;
  std::vector<ContactPoint2D> _contacts;
};

}  // namespace engine
