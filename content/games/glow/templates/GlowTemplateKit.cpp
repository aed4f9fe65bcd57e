/*
 * Supplies the parts the glow drawing games are assembled from. BuildDrawingInterface is the main
 * entry: it loads the sounds, sets the trail template, creates the bloom camera, and lays out the
 * tool and colour panels, storing each in the handler it is given. Trails are built later, when
 * that template runs. The layering is shared between functions: guides sort at -10, lines at 1 and
 * sparkles at 2.
 */
#include "content/games/glow/templates/GlowTemplateKit.h"

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/glow/GlowColoringHandler.h"
#include "app/games/glow/TrailHandler.h"
#include "app/games/glow/UIPanelVisibilityHandler.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::templates::glow {

using namespace engine;
namespace kit = content::ui;

namespace {

constexpr float kLineWidth = 0.26f;            // world units
constexpr float kPointSpacing = 0.05f;         // world units between kept points
constexpr float kForever = 1e9f;               // the line never fades
constexpr Color kNight{0.035f, 0.027f, 0.11f, 1};
constexpr float kColorPanelHeight = 400;
constexpr float kToolPanelHeight = 190;

// Sparkles shrink to a tenth of their size and fade out as they age, so none vanishes abruptly.
// The caller hands the particle system to the colour handler.
GameObject* BuildSparkles(Transform& effects) {
  GameObject* go = GameObject::Create("Sparkles", &effects);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 1;
  ps->main.looping = true;
  ps->main.startLifetime = ParticleCurve::Between(0.45f, 0.85f);
  ps->main.startSpeed = ParticleCurve::Between(0.3f, 1.3f);
  ps->main.startSize = ParticleCurve::Between(0.22f, 0.5f);
  ps->main.startRotation = ParticleCurve::Between(0, 90);
  // In world space, sparkles already emitted stay where they were born while the tip moves on.
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  // At 40 a second and at most 0.85 s of life, about 34 are alive at once, so the cap of 48 does
  // not cut the stream. Raise it if the rate or lifetime grows.
  ps->main.maxParticles = 48;
  ps->emission.rateOverTime = 40;
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 0.12f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0.1f);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = ParticleGradient::Over(Color::White(), Color{1, 1, 1, 0});
  ps->SetBlend(ParticleBlend::Additive);
  // Without the picture, the particle system keeps the texture it already has.
  if (auto star = kit::Picture("GlowSparkle.png")) ps->SetTexture(star->texture);
  ps->SetSortingOrder(2);
  return go;
}

// A full-width panel pinned to the top or bottom edge, `height` tall.
RectTransform* EdgePanel(Transform& canvas, const std::string& name, bool top, float height) {
  RectTransform* panel = kit::Rect(canvas, name, {}, {0, height});
  float edge = top ? 1.0f : 0.0f;
  panel->SetAnchors({0, edge}, {1, edge});
  // The pivot sits on the same edge as the anchors, so the panel extends inward from the edge, and
  // a positive y moves it up whichever edge it is on.
  panel->SetPivot({0.5f, edge});
  panel->SetSizeDelta({0, height});
  return panel;
}

Button* ToolButton(RectTransform& panel, const std::string& name, float x, const std::string& picture) {
  return kit::Button(panel, name, {x, 0}, {kToolSize, kToolSize}, picture);
}

void BuildColorToggles(RectTransform& panel, GlowColoringHandler& handler) {
  // Created before the row of toggles, so it lies behind them and they get the touches first.
  kit::Image(panel, "Backing", {}, {1040, kColorPanelHeight - 20}, "GlowNightPanel.png")
      ->SetRaycastTarget(true);  // a finger on the panel's gaps does not draw either
  RectTransform* row = kit::Rect(panel, "Colors", {}, {1000, kColorPanelHeight});
  auto* group = row->gameObject().AddComponent<ToggleGroup>();
  for (int i = 0; i < 10; ++i) {
    // Two rows of five: i = 7 gives column 2, so x = 0, in the lower row at y = -88. Swatches 170
    // wide stand 196 apart, leaving 26 between neighbours and 6 between the rows.
    float x = (i % 5 - 2) * 196.0f;
    float y = i < 5 ? 88.0f : -88.0f;
    bool rainbow = i == 0;
    // Index 0 is the rainbow, and the rest are named Color1 to Color9.
    std::string name = rainbow ? "Rainbow" : "Color" + std::to_string(i);
    Toggle* toggle = RoundToggle(*row, name, {x, y}, kSwatchSize, "GlowSwatchBase.png",
                                 rainbow ? "GlowRainbowSwatch.png" : "GlowSwatch.png");
    toggle->SetIsOnWithoutNotify(rainbow);
    toggle->SetGroup(group);
  }
  // The handler gets the row and not a list, so the toggles' order and names under it are what it
  // has to go by.
  handler._togglesParent = row;
}

}  // namespace

// A missing clip is logged and returned as null instead of stopping the build, so callers must
// accept a null clip.
std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

// The line, the optional hum and the handler share the root object, while the sparkles hang under
// a child with the component that tints them. Used with the hum for the finger's stroke and
// without it for the copies.
GameObject* BuildTrail(Transform* parent, bool withHum) {
  GameObject* root = GameObject::Create(withHum ? "GlowTrail" : "GlowTrailCopy", parent);
  auto* line = root->AddComponent<TrailRenderer>();
  line->time = kForever;
  line->minVertexDistance = kPointSpacing;
  line->startWidth = line->endWidth = kLineWidth;
  line->SetSortingOrder(1);
  if (withHum) {
    auto* hum = root->AddComponent<AudioSource>();
    hum->SetClip(Sound("GlowTrail.wav"));
    hum->SetLoop(true);
    // Starts silent; the loop is heard once the volume is raised.
    hum->SetVolume(0);
  }
  // Added after the line and the hum, so both are already on the object when it arrives.
  root->AddComponent<TrailHandler>();
  GameObject* effects = GameObject::Create("Effects", &root->transform());
  auto* tint = effects->AddComponent<ParticleColorHandler>();
  tint->_particleSystems.emplace_back(BuildSparkles(effects->transform())->GetComponent<ParticleSystem>());
  return root;
}

Camera* GlowCamera(Transform& root) {
  GameObject* go = GameObject::Create("PostProcessingCamera", &root);
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 7.68f;
  camera->backgroundColor = kNight;
  camera->cullingMask = 0;  // the main camera in its stack draws the picture
  camera->depth = -1;
  camera->bloomEnabled = true;
  // The lines and sparkles are at full brightness and glow strongly; the frame's panel,
  // tinted darker than the threshold, does not. The games' buttons are drawn after the bloom.
  camera->bloom.threshold = 0.7f;
  // Brightness above this feeds the glow. The hub's panel colours are picked to stay below it, so
  // lowering it could make the frame glow too.
  camera->bloom.softKnee = 0.2f;
  camera->bloom.intensity = 4.0f;
  // The blur runs on an eighth-size picture: a wide soft glow for few, small passes.
  camera->bloom.downsample = 8;
  // Each pass works on the small picture, so two already spread far on screen.
  camera->bloom.iterations = 2;
  return camera;
}

void Guide(Transform& root, const std::string& picture, Vec2 scale) {
  GameObject* go = GameObject::Create("Guide", &root);
  go->transform().SetLocalScale({scale.x, scale.y, 1});
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->SetSprite(kit::Picture(picture));
  sprite->SetSortingOrder(-10);
}

// The base takes the touches; the face and ring ignore them, so the ring, 1.12 times the base,
// does not widen the touch area. The face is made first and must stay child 0, because the hub
// finds it by that index.
Toggle* RoundToggle(Transform& parent, const std::string& name, Vec2 position, float size, const std::string& base,
                    const std::string& face) {
  engine::Image* back = kit::Image(parent, name, position, {size, size}, base);
  auto* toggle = back->gameObject().AddComponent<Toggle>();
  toggle->SetTargetGraphic(back);
  engine::Image* swatch = kit::Image(back->transform(), "Face", {}, {size * 0.8f, size * 0.8f}, face);
  swatch->SetRaycastTarget(false);
  engine::Image* ring = kit::Image(back->transform(), "Chosen", {}, {size * 1.12f, size * 1.12f}, "GlowChosenRing.png");
  ring->SetRaycastTarget(false);
  // As the toggle's graphic, the ring shows and hides with the on state; with no transition it
  // does so at once.
  toggle->SetGraphic(ring);
  toggle->toggleTransition = Toggle::ToggleTransition::None;
  return toggle;
}

// Needs a handler already created, and fills in its clips, trail template, camera, canvas,
// buttons, toggle row and panel mover. The returned panel belongs to the object tree under root.
RectTransform* BuildDrawingInterface(GameObject& root, GlowColoringHandler& handler) {
  handler._tapClip = Sound("GlowTap.wav");
  handler._deleteClip = Sound("GlowDelete.wav");
  handler._trailPrefab = ObjectTemplate{"GlowTrail", [](Transform* p) { return BuildTrail(p, true); }};
  handler._postProcessingCamera = GlowCamera(root.transform());

  Canvas* canvas = kit::CanvasRoot(&root.transform(), "GameCanvas", 1);
  handler._canvas = canvas;

  RectTransform* tools = EdgePanel(canvas->transform(), "ToolPanel", true, kToolPanelHeight);
  // Buttons 150 wide stand 160 apart; the last ends at 460 + 75 = 535, just inside the half width
  // of 540.
  handler._undoBtn = ToolButton(*tools, "UndoButton", 140, "GlowUndo.png");
  handler._redoBtn = ToolButton(*tools, "RedoButton", 300, "GlowRedo.png");
  handler._deleteBtn = ToolButton(*tools, "DeleteButton", 460, "GlowDelete.png");

  RectTransform* colours = EdgePanel(canvas->transform(), "ColorPanel", false, kColorPanelHeight);
  BuildColorToggles(*colours, handler);

  auto* panels = root.AddComponent<UIPanelVisibilityHandler>();
  // Each entry holds a panel, its y in view and its y when slid away. In view, the top panel
  // starts 150 below the screen edge, under the frame; away, its lower edge is at 270 - 190 = 80
  // above the screen.
  panels->_panelStates.push_back({tools, -kUpperPanelVisible, kToolPanelHeight + 80});
  // In view, the panel's bottom is at 250, tucked 10 behind the tab bar's top. Away, its top is at
  // -440 + 400 = -40, fully below the screen.
  panels->_panelStates.push_back({colours, kTabBarHeight - 10, -kColorPanelHeight - 40});
  handler._uiPanelVisibilityHandler = panels;
  return tools;
}

}  // namespace content::templates::glow
