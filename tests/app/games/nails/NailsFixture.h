#pragma once
// The salon's tests stand on the game test kit, with a 2D camera tagged main (the salon
// moves it) and a nail made of a flat mesh whose picture is one known colour.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/games/nails/Coloring.h"
#include "app/games/nails/Coloring_Mesh.h"
#include "app/games/nails/GamePlayHandler.h"
#include "app/games/nails/NailCollider.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/kit/GameTest.h"

namespace nailstest {

inline const engine::Color kNailColour = engine::Color::FromBytes(250, 220, 225, 255);

// A picture of one colour (the unpainted nail), with one odd texel so "restored" means
// "restored from the picture", not "filled with some colour".
inline std::shared_ptr<engine::Texture2D> NailPicture(int w, int h) {
  auto tex = std::make_shared<engine::Texture2D>(w, h);
  std::vector<engine::Color> colours(static_cast<std::size_t>(w * h), kNailColour);
  colours[static_cast<std::size_t>(w * 10 + 20)] = engine::Color::FromBytes(1, 2, 3, 4);
  tex->SetPixels(colours);
  return tex;
}

// A quad split into a left and a right part with no triangles between x = -0.2 and 0.2
// (of a 2 x 2 nail), texture coordinates running evenly over the whole square.
inline std::shared_ptr<engine::Mesh> NailWithGap() {
  auto mesh = std::make_shared<engine::Mesh>();
  auto part = [&](float x0, float x1) {
    auto base = static_cast<std::uint32_t>(mesh->vertices.size());
    for (engine::Vec2 p :
         {engine::Vec2{x0, -1}, engine::Vec2{x1, -1}, engine::Vec2{x1, 1}, engine::Vec2{x0, 1}}) {
      mesh->vertices.push_back({p.x, p.y, 0});
      mesh->uv.push_back({(p.x + 1) / 2, (p.y + 1) / 2});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->triangles.push_back(base + i);
  };
  part(-1, -0.2f);
  part(0.2f, 1);
  mesh->RecalculateBounds();
  return mesh;
}

inline std::shared_ptr<engine::Mesh> WholeNail() {
  auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Quad({-1, -1, 2, 2}));
  mesh->RecalculateBounds();
  return mesh;
}

class NailsTest : public gametest::GameTest {
 protected:
  engine::Camera* camera = nullptr;

  void SetUp() override {
    gametest::GameTest::SetUp();
    GamePlayHandler::ResetSharedState();
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 7.68f;
  }
  void TearDown() override {
    GamePlayHandler::ResetSharedState();
    gametest::GameTest::TearDown();
  }

  // A nail object at the origin: mesh, collider and canvas (its canvas switched on).
  engine::GameObject* MakeNail(const std::string& name, std::shared_ptr<engine::Mesh> mesh, int w = 256,
                               int h = 256, engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->mesh = mesh;
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<NailCollider>()->sharedMesh = mesh;
    auto* canvas = go->AddComponent<Coloring_Mesh>();
    canvas->m_Nail_Sprite = NailPicture(w, h);
    return go;
  }

  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
};

inline const std::uint8_t* Texel(const Coloring_Mesh& nail, int x, int y) {
  return &nail.m_pixels[static_cast<std::size_t>(4 * (x + y * nail.m_texWidth))];
}
inline bool TexelIs(const Coloring_Mesh& nail, int x, int y, Rgba8 c) {
  const std::uint8_t* t = Texel(nail, x, y);
  return t[0] == c.r && t[1] == c.g && t[2] == c.b && t[3] == c.a;
}
inline bool Unpainted(const Coloring_Mesh& nail, int x, int y) {
  const std::size_t k = static_cast<std::size_t>(4 * (x + y * nail.m_texWidth));
  return std::equal(nail.m_pixels.begin() + k, nail.m_pixels.begin() + k + 4, nail.m_clearPixels.begin() + k);
}

}  // namespace nailstest
