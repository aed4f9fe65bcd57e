/*
 * Follows a hit's collider to its body and transform, giving null when nothing was hit.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
