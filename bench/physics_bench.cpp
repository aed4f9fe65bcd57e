// One 0.02 s physics step of 500 dynamic circles piled in a box: the busiest scene the
// ball-pit style games reach, with sleeping off so every body is solved every step.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

void Wall(Vec2 centre, Vec2 size) {
  GameObject* go = GameObject::Create("Wall");
  go->transform().SetPosition(centre);
  go->AddComponent<BoxCollider2D>()->SetSize(size);
}

void BM_Physics500Circles(benchmark::State& state) {
  World world;
  Physics2D& physics = Physics2D::Current();
  Wall({0, -0.5f}, {12, 1});
  Wall({-6.5f, 8}, {1, 18});
  Wall({6.5f, 8}, {1, 18});
  for (int i = 0; i < 500; ++i) {
    GameObject* go = GameObject::Create("Ball");
    go->transform().SetPosition(
        {-5.4f + 0.45f * static_cast<float>(i % 25), 0.5f + 0.45f * static_cast<float>(i / 25)});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  }
  for (int i = 0; i < 100; ++i) physics.Simulate(0.02f);  // let the pile settle into contact
  for (auto _ : state) physics.Simulate(0.02f);
  state.SetLabel("500 awake circles in contact, transforms synced both ways");
}
BENCHMARK(BM_Physics500Circles)->Unit(benchmark::kMicrosecond);

}  // namespace
