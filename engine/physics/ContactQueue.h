#pragma once
// Collects Box2D's contact events and hands them to components at safe moments. Box2D
// calls the listener from inside its step, when the world is locked and nothing may be
// created or destroyed, so begin/end are queued there and delivered after the step.
// Contacts also end outside a step, when a collider or body leaves the world; those exits
// are delivered as soon as the removal is finished, while the leaving collider still exists,
// and never to the side that is leaving.
//
// A collider may be several fixtures (a concave polygon), so events are counted per pair of
// colliders: the first touching fixture pair begins the contact, the last one to part ends it.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/ContactPoint2D.h"

class b2Contact;
class b2Fixture;

namespace engine {
class Collider2D;
}

namespace engine::physics {

class LayerMatrix;

class ContactQueue : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactQueue(const LayerMatrix& layers) : _layers(layers) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  void SetStepping(bool on) { _stepping = on; }
  // Delivers what the last step queued, in the order Box2D reported it.
  void DispatchStep();

  void OpenScope(const std::vector<Collider2D*>& leaving);
  void CloseScope();

 private:
  struct Event {
    bool begin = true;
    bool trigger = false;
    bool done = false;
    Ref<Collider2D> a, b;
    const Collider2D* rawA = nullptr;  // identity only, for matching events of one pair
    const Collider2D* rawB = nullptr;
    Vec2 velocityA, velocityB;
    Vec2 normal;  // from A towards B
    int pointCount = 0;
    Vec2 points[2];
    float separations[2] = {0, 0};
  };
  struct PairKey {
    std::uintptr_t lo, hi;
    bool operator==(const PairKey&) const = default;
  };
  struct PairHash {
    std::size_t operator()(const PairKey& k) const { return std::hash<std::uintptr_t>()(k.lo * 31 + k.hi); }
  };

  static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
  static bool SamePair(const Event& x, const Event& y);
  static bool Involves(const Event& e, const std::vector<Collider2D*>& set);
  bool Make(b2Contact* contact, bool begin, Event& out) const;
  bool CancelWaitingEnter(const Event& exit, std::size_t before);
  // `only`, when given, limits delivery to those colliders' sides.
  void Deliver(const Event& e, const std::vector<Collider2D*>& leaving,
               const std::vector<const Collider2D*>* only = nullptr);
  void DeliverTo(const Event& e, Collider2D& self, Collider2D& other, bool selfIsA);

  const LayerMatrix& _layers;
  std::unordered_map<PairKey, int, PairHash> _touching;
  std::vector<Event> _step;     // queued inside the current/last step
  std::size_t _cursor = 0;      // how far DispatchStep has got
  std::vector<Event> _removal;  // ended outside a step, waiting for the scope to close
  std::vector<Collider2D*> _leaving;
  // The step event being delivered right now. A callback may end its pair on the spot
  // (destroying or disabling one side); then only the sides already told of the enter hear
  // the exit, and the rest are not told of the enter at all.
  struct Current {
    const Event* event = nullptr;
    const Collider2D* heard[2] = {nullptr, nullptr};
    bool ended = false;
  } _current;
  int _depth = 0;
  bool _stepping = false;
};

// Marks a removal (a collider, body or shape leaving the world) so the exits it causes are
// delivered when it is complete. Open it before touching Box2D and let it close last.
class RemovalScope {
 public:
  RemovalScope(ContactQueue& queue, const std::vector<Collider2D*>& leaving) : _queue(queue) {
    _queue.OpenScope(leaving);
  }
  ~RemovalScope() { _queue.CloseScope(); }
  RemovalScope(const RemovalScope&) = delete;
  RemovalScope& operator=(const RemovalScope&) = delete;

 private:
  ContactQueue& _queue;
};

}  // namespace engine::physics
