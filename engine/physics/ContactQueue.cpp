/*
 * Turns Box2D contact reports into enter and exit callbacks on components. BeginContact and
 * EndContact count touching fixture pairs per collider pair and queue an event when that count
 * leaves or returns to zero: in _step while stepping, otherwise in _removal. DispatchStep drains
 * _step once the step is over, while CloseScope delivers removal exits when the outermost scope
 * closes, possibly in the middle of a DispatchStep callback. Both paths share _cursor and
 * _current, which is how an exit finds out who has already heard its enter.
 */
#include "engine/physics/ContactQueue.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Calls `fn` on every component of the collider's object and, when its body sits on a parent,
// of the body's object too, as long as each is still there to hear it.
template <typename Fn>
void Broadcast(Collider2D& self, const Ref<Collider2D>& other, Fn fn) {
  // Held as Refs because callbacks on the first object may destroy the second before its turn.
  Ref<GameObject> targets[2] = {&self.gameObject(), nullptr};
  if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
    targets[1] = &rb->gameObject();
  for (auto& target : targets) {
    GameObject* go = target.Get();
    if (!go || !go->activeInHierarchy()) continue;
    for (Component* c : go->GetComponents<Component>()) {
      // Checked again before every call, since the previous component may have deactivated the
      // target or destroyed either party.
      if (!target || !go->activeInHierarchy() || !other) return;
      if (!c->IsAlive()) continue;
      // Caught per component, so one throwing handler neither silences the rest nor escapes
      // through CloseScope, which RemovalScope runs from its destructor.
      try {
        fn(*c);
      } catch (const std::exception& ex) {
        Log::Exception(std::string(ex.what()) + " (in " + c->TypeName() + " on " + go->name() + ")");
      } catch (...) {
        Log::Exception("Unknown exception in " + c->TypeName() + " on " + go->name());
      }
    }
  }
}

}  // namespace

bool ContactQueue::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider2D* ca = ColliderOf(a);
  Collider2D* cb = ColliderOf(b);
  if (!ca || !cb) return false;
  return _layers.Collides(ca->_filterLayer, cb->_filterLayer);
}

ContactQueue::PairKey ContactQueue::KeyOf(const Collider2D* a, const Collider2D* b) {
  // Ordering the addresses gives (a, b) and (b, a) the same key; Box2D may report the pair either
  // way round.
  auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

bool ContactQueue::SamePair(const Event& x, const Event& y) {
  return (x.rawA == y.rawA && x.rawB == y.rawB) || (x.rawA == y.rawB && x.rawB == y.rawA);
}

bool ContactQueue::Involves(const Event& e, const std::vector<Collider2D*>& set) {
  return std::find(set.begin(), set.end(), e.rawA) != set.end() ||
         std::find(set.begin(), set.end(), e.rawB) != set.end();
}

bool ContactQueue::Make(b2Contact* contact, bool begin, Event& e) const {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return false;
  e.begin = begin;
  e.trigger = fa->IsSensor() || fb->IsSensor();
  e.a = a;
  e.b = b;
  e.rawA = a;
  e.rawB = b;
  // Velocities are copied at report time, because the solver and earlier callbacks can change them
  // before delivery.
  e.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
  e.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
  // Exits and triggers keep pointCount at 0, so a collision exit carries no points.
  if (begin && !e.trigger) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    e.normal = FromB2(wm.normal);
    e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < e.pointCount; ++i) {
      e.points[i] = FromB2(wm.points[i]);
      e.separations[i] = wm.separations[i];
    }
  }
  return true;
}

void ContactQueue::BeginContact(b2Contact* contact) {
  Event e;
  if (!Make(contact, true, e)) return;
  // A new key starts at 0. If three pieces of a concave collider land in turn, the counts seen are
  // 0, 1 and 2, and just the first queues an enter.
  if (_touching[KeyOf(e.rawA, e.rawB)]++ > 0) return;  // another piece of the pair already touches
  (_stepping ? _step : _removal).push_back(std::move(e));
}

void ContactQueue::EndContact(b2Contact* contact) {
  Event e;
  if (!Make(contact, false, e)) return;
  auto it = _touching.find(KeyOf(e.rawA, e.rawB));
  if (it == _touching.end()) return;
  // Going from 2 to 1 leaves the pair touching; going from 1 to 0 erases the key and queues the
  // exit.
  if (--it->second > 0) return;
  _touching.erase(it);
  (_stepping ? _step : _removal).push_back(std::move(e));
}

void ContactQueue::DispatchStep() {
  static const std::vector<Collider2D*> kNobodyLeaves;
  for (_cursor = 0; _cursor < _step.size();) {
    // The cursor moves on before delivery, so a scope closing inside a callback finds this event
    // in _current and not among those still waiting.
    Event e = _step[_cursor++];
    if (e.done) continue;
    _current = Current{&e};
    Deliver(e, kNobodyLeaves);
    _current = Current{};
  }
  _step.clear();
  _cursor = 0;
}

void ContactQueue::OpenScope(const std::vector<Collider2D*>& leaving) {
  // Nested removals pool their leaving colliders, and nothing is delivered until the outermost one
  // closes.
  ++_depth;
  _leaving.insert(_leaving.end(), leaving.begin(), leaving.end());
}

// An enter still waiting in the step queue whose pair has already ended is dropped along
// with the exit: nobody should hear an exit for a contact they were never told began.
bool ContactQueue::CancelWaitingEnter(const Event& exit, std::size_t before) {
  // Scans newest first, from before - 1 down to _cursor: with before 5 and _cursor 2 it visits 4,
  // 3, 2.
  for (std::size_t i = std::min(before, _step.size()); i-- > _cursor;) {
    Event& e = _step[i];
    if (e.done || !SamePair(e, exit)) continue;
    if (!e.begin) return false;  // the latest waiting event of the pair is an exit already
    e.done = true;
    return true;
  }
  return false;
}

void ContactQueue::CloseScope() {
  if (--_depth > 0) return;
  // Moved into locals because the callbacks below may open scopes of their own, which refill both
  // members.
  auto exits = std::move(_removal);
  auto leaving = std::move(_leaving);
  _removal.clear();
  _leaving.clear();
  for (const Event& exit : exits) {
    if (exit.begin) continue;
    if (_current.event && _current.event->begin && SamePair(exit, *_current.event)) {
      // This exit ends the enter now being delivered. If A's callback caused it, heard holds A
      // alone: A may get the exit, and Deliver stops before telling B of the enter.
      _current.ended = true;
      std::vector<const Collider2D*> heard;
      for (const Collider2D* c : _current.heard)
        if (c) heard.push_back(c);
      Deliver(exit, leaving, &heard);
      continue;
    }
    if (!CancelWaitingEnter(exit, _step.size())) Deliver(exit, leaving);
  }
  // Exits from the last step that name a leaving collider cannot wait for their turn: by then
  // the collider may be gone.
  for (std::size_t i = _cursor; i < _step.size(); ++i) {
    if (_step[i].done || _step[i].begin || !Involves(_step[i], leaving)) continue;
    // Marked before delivery, so neither a nested scope nor DispatchStep delivers this exit a
    // second time.
    _step[i].done = true;
    Event exit = _step[i];
    // Passing i limits the search to events queued before this exit, leaving a later enter of the
    // same pair alone.
    if (!CancelWaitingEnter(exit, i)) Deliver(exit, leaving);
  }
}

void ContactQueue::Deliver(const Event& e, const std::vector<Collider2D*>& leaving,
                           const std::vector<const Collider2D*>* only) {
  // Compares addresses, not contents: exits sent from CloseScope never match, so they leave
  // _current.heard untouched.
  const bool current = _current.event == &e;
  for (int side = 0; side < 2; ++side) {
    const Collider2D* raw = side == 0 ? e.rawA : e.rawB;
    if (std::find(leaving.begin(), leaving.end(), raw) != leaving.end()) continue;
    if (only && std::find(only->begin(), only->end(), raw) == only->end()) continue;
    if (current && _current.ended) return;
    // Looked up afresh for each side: the first side's callbacks may have destroyed either.
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    if (!a || !b) return;
    // Recorded before the callbacks run, so an exit they cause already counts this side as told.
    if (current) _current.heard[side] = raw;
    if (side == 0)
      DeliverTo(e, *a, *b, true);
    else
      DeliverTo(e, *b, *a, false);
  }
}

void ContactQueue::DeliverTo(const Event& e, Collider2D& self, Collider2D& other, bool selfIsA) {
  Ref<Collider2D> otherRef(&other);
  if (e.trigger) {
    if (e.begin)
      Broadcast(self, otherRef, [&](Component& c) { c.OnTriggerEnter2D(other); });
    else
      Broadcast(self, otherRef, [&](Component& c) { c.OnTriggerExit2D(other); });
    return;
  }
  Vec2 vSelf = selfIsA ? e.velocityA : e.velocityB;
  Vec2 vOther = selfIsA ? e.velocityB : e.velocityA;
  // The stored normal runs from A to B, but each receiver wants it pointing at itself: for (1, 0),
  // A gets (-1, 0) and B gets (1, 0).
  Vec2 normal = selfIsA ? -e.normal : e.normal;
  std::vector<ContactPoint2D> points;
  for (int i = 0; i < e.pointCount; ++i)
    points.push_back({e.points[i], normal, e.separations[i], vOther - vSelf});
  Collision2D collision(other, self, vOther - vSelf, std::move(points));
  if (e.begin)
    Broadcast(self, otherRef, [&](Component& c) { c.OnCollisionEnter2D(collision); });
  else
    Broadcast(self, otherRef, [&](Component& c) { c.OnCollisionExit2D(collision); });
}

}  // namespace engine::physics
