#pragma once
// The 2D physics world of one engine world: a Box2D world stepped at every fixed step,
// the layer collision matrix, and the queries (ray casts, point and circle overlaps).
//
// Each fixed step: bodies follow transforms that game code moved (teleport), Box2D steps,
// transforms follow the bodies (x, y and the rotation about z; z and tilt stay), and the
// contacts the step produced are delivered as OnCollision…2D / OnTrigger…2D callbacks.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

namespace physics {
class ContactQueue;
}

class Physics2D : public System {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr int kIgnoreRaycastLayer = 1 << 2;
  static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  Physics2D();
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The physics of the current world, made on first use.
  static Physics2D& Current();

  // --- settings
  Vec2 gravity() const { return _gravity; }  // units/s²
  void SetGravity(Vec2 g);
  int velocityIterations() const { return _velocityIterations; }
  void SetVelocityIterations(int n) { _velocityIterations = n < 1 ? 1 : n; }
  int positionIterations() const { return _positionIterations; }
  void SetPositionIterations(int n) { _positionIterations = n < 1 ? 1 : n; }
  // Whether queries see trigger colliders.
  bool queriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool on) { _queriesHitTriggers = on; }
  // Whether a ray that starts inside a collider reports it (at its origin, fraction 0).
  bool queriesStartInColliders() const { return _queriesStartInColliders; }
  void SetQueriesStartInColliders(bool on) { _queriesStartInColliders = on; }
  // Off: the fixed steps leave physics alone and the game calls Simulate itself.
  bool autoSimulation() const { return _autoSimulation; }
  void SetAutoSimulation(bool on) { _autoSimulation = on; }

  // --- layer collision matrix (layers 0..31, GameObject::layer())
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const { return !_layers.Collides(layerA, layerB); }
  int GetLayerCollisionMask(int layer) const { return static_cast<int>(_layers.Mask(layer)); }
  void SetLayerCollisionMask(int layer, int mask);

  // --- stepping
  void FixedStep(float dt) override;
  // Box2D's world keeps every block it ever handed out (bodies, fixtures, contacts, tree
  // nodes) for reuse, so after a screen with many bodies it holds their peak for the rest
  // of the run. A scene unload that leaves no body behind starts a fresh world, which
  // gives that memory back.
  void OnSceneUnloaded(Scene& scene) override;
  // One step of `dt` seconds: sync, step, write back, callbacks.
  void Simulate(float dt);
  // Moves bodies to transforms that game code moved, now rather than before the next step
  // (for queries made right after moving things).
  void SyncTransforms();

  // --- queries on the current world. Layer masks hold one bit per layer.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              int layerMask = kDefaultRaycastLayers);
  // Every collider on the ray, nearest first (one hit per collider).
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
  // The collider under the point with the lowest z, or null.
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
  // Every collider under the point, lowest z first.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kDefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius,
                                                   int layerMask = kDefaultRaycastLayers);

  std::size_t bodyCount() const { return _bodies.size(); }
  std::size_t colliderCount() const { return _colliders.size(); }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;

  b2World& world() { return *_world; }
  physics::ContactQueue& contacts() { return *_contacts; }
  void Register(Rigidbody2D* rb);
  void Unregister(Rigidbody2D* rb);
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void RefilterAll();
  void StartWorld();  // a fresh Box2D world with our gravity, contact listener and filter
  bool Accepts(const Collider2D& c, std::uint32_t mask) const;

  std::vector<RaycastHit2D> CastRay(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                    bool nearestOnly);
  std::vector<Collider2D*> Overlap(Vec2 centre, float radius, int layerMask, bool firstOnly);

  Vec2 _gravity{0, -9.81f};
  int _velocityIterations = 8;
  int _positionIterations = 3;
  bool _queriesHitTriggers = true;
  bool _queriesStartInColliders = true;
  bool _autoSimulation = true;
  bool _busy = false;  // inside Simulate: a callback may not step again
  physics::LayerMatrix _layers;
  std::unique_ptr<physics::ContactQueue> _contacts;
  std::unique_ptr<b2World> _world;
  // Registered components; each removes itself in OnDisable, before it can be freed.
  std::vector<Rigidbody2D*> _bodies;
  std::vector<Collider2D*> _colliders;
};

}  // namespace engine
