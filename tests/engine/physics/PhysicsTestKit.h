#pragma once
// A headless world with a few builders for physics scenes, and a component that writes
// down every contact callback its object hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"

namespace physics_test {

using namespace engine;

// The events go to a list the test owns, so they survive the object being destroyed.
class Recorder : public Component {
 public:
  std::vector<std::string>* events = nullptr;
  Vec2 relativeVelocity, normal, point;
  int contactCount = 0;
  Collider2D* own = nullptr;         // otherCollider() at the last enter
  Rigidbody2D* theirBody = nullptr;  // rigidbody() at the last enter

  void OnCollisionEnter2D(Collision2D& c) override {
    Note("enter " + c.gameObject().name());
    relativeVelocity = c.relativeVelocity();
    contactCount = c.contactCount();
    if (contactCount > 0) {
      normal = c.GetContact(0).normal;
      point = c.GetContact(0).point;
    }
    own = &c.otherCollider();
    theirBody = c.rigidbody();
  }
  void OnCollisionExit2D(Collision2D& c) override { Note("exit " + c.gameObject().name()); }
  void OnTriggerEnter2D(Collider2D& other) override { Note("trigger-enter " + other.name()); }
  void OnTriggerExit2D(Collider2D& other) override { Note("trigger-exit " + other.name()); }

 private:
  void Note(const std::string& what) {
    if (events) events->push_back(name() + ": " + what);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Before the world: objects still standing while the world tears down hear the exits of
  // those already gone, and write them here.
  std::vector<std::string> events;
  engine::testing::TestWorld tw;
  Physics2D& physics = Physics2D::Current();

  GameObject* Make(const std::string& name, Vec2 position, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    return go;
  }
  // A static slab whose top is at y = 0.
  BoxCollider2D* Ground(int layer = 0) {
    auto* box = Make("Ground", {0, -0.5f}, layer)->AddComponent<BoxCollider2D>();
    box->SetSize({40, 1});
    return box;
  }
  Rigidbody2D* DynamicBox(const std::string& name, Vec2 position, Vec2 size = {1, 1}, int layer = 0) {
    GameObject* go = Make(name, position, layer);
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return rb;
  }
  Rigidbody2D* Ball(const std::string& name, Vec2 position, float radius = 0.5f) {
    GameObject* go = Make(name, position);
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return rb;
  }
  Recorder* Listen(GameObject& go) {
    auto* r = go.AddComponent<Recorder>();
    r->events = &events;
    return r;
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
  // Frames of exactly one fixed step each.
  void StepPhysics(int fixedSteps) { tw.Step(fixedSteps, 0.02f); }
};

}  // namespace physics_test
