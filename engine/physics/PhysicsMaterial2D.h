#pragma once
// Surface response shared by the colliders that name it. A collider without one uses its
// rigidbody's, and failing that the defaults below (the values the games were tuned with).

namespace engine {

struct PhysicsMaterial2D {
  float friction = 0.4f;    // Coulomb coefficient; pairs mix as sqrt(a * b)
  float bounciness = 0.0f;  // restitution 0..1; pairs take the larger of the two
};

}  // namespace engine
