/*
 * Fills the demo scene with one example of several render features and starts their motion. The
 * helpers create objects, add components and set their values; after that, looping tweens move the
 * faces and the star, while two small components defined here move the comet and turn the mesh on
 * every update. Pictures come from the current asset catalogue, which must hold them before the
 * scene is built. The interface layer is built last, on its own canvas.
 */
#include "content/demo/DemoScene.h"

#include "content/demo/DemoInterface.h"

#include <cmath>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace content::demo {

using namespace engine;

namespace {
// Loads at once and returns null, after a warning, when the picture is missing. The sprite and
// mask callers pass that null on; MakeMesh tests it, because it reads the texture.
std::shared_ptr<Sprite> Picture(const std::string& address) {
  auto s = AssetCatalog::Current().LoadNow<Sprite>(address);
  if (!s) Log::Warning("Demo: picture " + address + " is missing");
  return s;
}

// Moves its object round a figure of eight, so the trail draws one.
class FigureEight : public Component {
 public:
  float radius = 2.5f;
  Vec3 centre{};

 protected:
  void Update() override {
    // The sideways swing runs once while the vertical one runs twice, which crosses the path at
    // the centre. With radius 2.5 the comet spans 2.5 to either side and 1.25 up and down; one
    // round takes 2 pi / 1.3, about 4.8 seconds.
    float t = static_cast<float>(Time().time()) * 1.3f;
    transform().SetPosition(centre + Vec3{radius * std::sin(t), radius * 0.5f * std::sin(2 * t), 0});
  }
};

// Turns its object about y: the mesh shows it is drawn in 3D.
class Turntable : public Component {
 protected:
  // Scaling by the frame time keeps the speed the same at any frame rate. There is a turn about z
  // as well, at 30 a second against 25 about y.
  void Update() override { transform().Rotate({0, 25 * Time().deltaTime(), 30 * Time().deltaTime()}); }
};

GameObject* SpriteAt(const char* name, const std::string& picture, Vec3 at, float scale, int order = 0) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  go->transform().SetLocalScale({scale, scale, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite(Picture(picture));
  sr->SetSortingOrder(order);
  return go;
}

void MakeCamera() {
  auto* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  // Half the visible height: 2 x 7.68 = 15.36 units, which at 125 pixels a unit is the 1920-pixel
  // screen.
  cam->orthographicSize = 7.68f;
  cam->backgroundColor = Color::FromBytes(24, 20, 56);
  cam->bloomEnabled = true;
  cam->bloom.threshold = 0.8f;
  cam->bloom.intensity = 1.6f;
}

void MakeMaskedFaces() {
  // A round window: the animal faces behind it show only inside.
  auto* window = SpriteAt("Mask Window", "PlayButton.png", {-2.2f, 4.2f, 0}, 1.4f);
  // The window's own picture is only a faint disc. The mask added next uses the same picture, so
  // the visible disc and the clipping shape match.
  window->GetComponent<SpriteRenderer>()->SetColor({1, 1, 1, 0.25f});
  window->AddComponent<SpriteMask>()->SetSprite(Picture("PlayButton.png"));
  const char* faces[] = {"AnimalFace_Cow.png", "AnimalFace_Lion.png", "AnimalFace_Frog.png"};
  for (int i = 0; i < 3; ++i) {
    auto* f = SpriteAt("Masked Face", faces[i], {-3.4f + 1.2f * i, 4.2f, 0}, 0.9f, 1);
    f->GetComponent<SpriteRenderer>()->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    // The faces start at x = -3.4, -2.2 and -1.0 and slide 1.6 to the right, to -1.8, -0.6 and
    // 0.6, then back. The path is wider than the window, so they pass in and out of it.
    tween::LocalMoveX(f->transform(), 0.2f + 1.2f * i - 2.0f, 1.5f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
  }
}

void MakeMesh() {
  auto* go = GameObject::Create("Textured Mesh");
  go->transform().SetPosition({2.3f, 4.2f, 0});
  // The rectangle starts at -1.3 and is 2.6 wide and high, so it is centred on the object and the
  // turntable spins it about its middle.
  auto mesh = std::make_shared<Mesh>(Mesh::Quad({-1.3f, -1.3f, 2.6f, 2.6f}));
  mesh->colors = {Color{1, 0.6f, 0.8f, 1}, Color{0.6f, 0.8f, 1, 1}, Color{1, 1, 0.6f, 1}, Color{0.7f, 1, 0.7f, 1}};
  go->AddComponent<MeshFilter>()->mesh = mesh;
  auto material = std::make_shared<gpu::Material>("Sprites/Default");
  // Without the picture the mesh is still drawn with its four corner colours, only with no texture
  // set.
  if (auto face = Picture("GameIcon_Instruments.png")) material->SetTexture("_MainTex", face->texture);
  go->AddComponent<MeshRenderer>()->SetMaterial(material);
  go->AddComponent<Turntable>();
}

void MakeSparkles() {
  auto* go = GameObject::Create("Sparkles");
  go->transform().SetPosition({0, -1.5f, 0});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.startLifetime = ParticleCurve(2.2f);
  ps->main.startSpeed = ParticleCurve(2.5f);
  ps->main.startSize = ParticleCurve(0.35f);
  ps->main.startColor = ParticleGradient::Between({1, 0.85f, 0.3f, 1}, {1, 0.4f, 0.9f, 1});
  ps->main.gravityModifier = 0.15f;
  // At 60 a second and a lifetime of 2.2 seconds, about 132 sparkles are alive at once.
  ps->emission.rateOverTime = ParticleCurve(60);
  ps->shape.shapeType = ParticleShapeType::Cone;
  ps->shape.angle = 35;
  ps->shape.rotation = {-90, 0, 0};
  ps->SetBlend(ParticleBlend::Additive);
}

void MakeTrailAndLines() {
  auto* comet = SpriteAt("Comet", "Star.png", {0, -4.5f, 0}, 0.45f, 3);
  auto* eight = comet->AddComponent<FigureEight>();
  // Must be given: FigureEight sets the position from its centre on every update, and the default
  // centre would pull the comet to the origin.
  eight->centre = {0, -4.5f, 0};
  auto* trail = comet->AddComponent<TrailRenderer>();
  trail->time = 1.2f;
  trail->startWidth = 0.35f;
  trail->endWidth = 0;
  trail->startColor = {0.5f, 0.9f, 1, 1};
  trail->endColor = {0.5f, 0.9f, 1, 0};

  auto* wave = GameObject::Create("Wave Line");
  auto* line = wave->AddComponent<LineRenderer>();
  std::vector<Vec3> points;
  // 41 points give 40 segments of 0.18 from x = -3.6 to 3.6, enough for the sine to look smooth.
  for (int i = 0; i <= 40; ++i) {
    float x = -3.6f + 7.2f * static_cast<float>(i) / 40.0f;
    points.push_back({x, 1.4f + 0.5f * std::sin(x * 2.0f), 0});
  }
  line->SetPositions(points);
  line->startWidth = line->endWidth = 0.12f;
  line->startColor = {1, 1, 1, 0.7f};
  line->endColor = {0.7f, 0.8f, 1, 0.7f};

  // Bright enough to pass the bloom threshold: this one glows.
  auto* glow = GameObject::Create("Glow Line");
  auto* g = glow->AddComponent<LineRenderer>();
  std::vector<Vec3> ring;
  // Stops one step short of the full circle; the loop flag below joins the last point to the
  // first. The ellipse shares its centre with the comet's path.
  for (int i = 0; i < 48; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / 48.0f;
    ring.push_back({3.0f * std::cos(a), -4.5f + 1.6f * std::sin(a), 0});
  }
  g->SetPositions(ring);
  g->loop = true;
  g->startWidth = g->endWidth = 0.16f;
  g->startColor = g->endColor = {1.0f, 0.35f, 1.0f, 1};
}
}  // namespace

void BuildDemoScene(Scene&) {
  MakeCamera();
  // Farther back than the other objects, with the lowest sorting order and 35% opacity, so the
  // phone stays a faint backdrop.
  SpriteAt("Phone", "PhoneBody.png", {0, 0, 5}, 1.0f, -10)->GetComponent<SpriteRenderer>()->SetColor({1, 1, 1, 0.35f});
  MakeMaskedFaces();
  MakeMesh();
  MakeSparkles();
  MakeTrailAndLines();
  auto* star = SpriteAt("Spinning Star", "Star.png", {-2.5f, 1.4f, 0}, 1.0f, 2);
  // A full turn ends in the pose it began with, and linear easing keeps the speed constant, so the
  // restart every three seconds does not show. The pulse below has its own period, 0.8 seconds
  // each way.
  tween::Rotate(star->transform(), {0, 0, 360}, 3.0f, tween::RotateMode::FastBeyond360)
      ->SetLoops(-1)
      ->SetEase(Ease::Linear);
  tween::Scale(star->transform(), 1.25f, 0.8f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
  BuildDemoInterface();
  Log::Info("Engine demo scene ready");
}

}  // namespace content::demo
