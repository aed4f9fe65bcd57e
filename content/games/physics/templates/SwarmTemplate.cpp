/*
 * Builds the swarm hub and the swarm variants shown inside it. BuildHub puts the chosen variant
 * under a holder, lays the tab bar and the transition circle on a canvas, and hands all of these
 * to the selection handler. BuildSwarmVariant stands alone: it needs just a variant and a parent,
 * so it serves both the hub's first swarm and the ones loaded later by name. Inside a variant, a
 * leader follows a looping path and carries the particle emitter with it. The order of
 * SwarmVariants() is shared by the tabs, colours and panel pictures.
 */
#include "content/games/physics/templates/SwarmTemplate.h"

#include "app/games/physics/PathAnimation.h"
#include "app/games/physics/SwarmGameHandler.h"
#include "app/games/physics/SwarmGameSelectionHandler.h"
#include "app/games/physics/SwarmTouchHandler.h"
#include "content/games/physics/templates/PhysicsTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::templates::physics {

using namespace engine;
using content::games::physics::SwarmPicture;
using content::games::physics::SwarmVariant;
using content::games::physics::SwarmVariants;
namespace kit = content::ui;

namespace {

constexpr int kCanvasOrder = 30;
constexpr float kBottomPanelHeight = 330;  // canvas units of the 1080 x 1920 design
constexpr float kTabLift = 30;             // keeps the tabs clear of a banner along the bottom
constexpr float kTabSize = 230;
// Centre to centre: with tabs 230 wide this leaves 70 units between neighbours, or 20 between
// their 280-wide rings.
constexpr float kTabPitch = 300;
constexpr float kCircleSize = 200;

// A lazy loop over the open part of the screen (above the tab bar, under the status bar).
std::vector<Vec3> WanderPath() {
  return {{0, 3.5f, 0},      {2.6f, 2.0f, 0},   {1.8f, -1.5f, 0},
          {-1.0f, -3.2f, 0}, {-2.7f, -0.6f, 0}, {-1.6f, 2.6f, 0}};
}

void SwarmParticles(GameObject& on, const SwarmVariant& v) {
  auto* ps = on.AddComponent<ParticleSystem>();
  ps->main.duration = 4;
  ps->main.looping = true;
  // The system does not start by itself; it waits until something plays it.
  ps->main.playOnAwake = false;
  ps->main.startLifetime = ParticleCurve::Between(1.4f, 2.2f);
  ps->main.startSpeed = ParticleCurve::Between(0.4f, 1.3f);
  ps->main.startSize = ParticleCurve::Between(0.45f, 0.75f);
  // In world space the members stay where they were emitted as the leader moves on, which makes
  // the swarm trail behind it.
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  // 24 a second living at most 2.2 seconds is about 53 at once, so the cap of 60 does not hold
  // back emission.
  ps->main.maxParticles = 60;
  ps->emission.rateOverTime = ParticleCurve(24);
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 1.0f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0.5f);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = ParticleGradient::Over(Color::White(), Color{1, 1, 1, 0});
  if (auto sprite = Picture(SwarmPicture(v, "Member"))) ps->SetTexture(sprite->texture);
  ps->SetSortingOrder(kToyOrder);
}

// The row of tabs along the bottom, one toggle a variant, named after its template.
RectTransform* Tabs(Transform& canvas, Image*& bottomPanel, int selected) {
  // The panel goes back through the reference parameter because the hub needs it as well as the
  // returned row. `selected` is used as an index without a check, so it must name an existing
  // variant.
  bottomPanel = kit::Image(canvas, "BottomBackground", {0, 0}, {1080, kBottomPanelHeight},
                           SwarmPicture(SwarmVariants()[static_cast<size_t>(selected)], "BottomPanel"));
  kit::PinTo(static_cast<RectTransform*>(&bottomPanel->transform()), {0.5f, 0});
  RectTransform* row = kit::Rect(bottomPanel->transform(), "Tabs", {0, 0}, {1080, kBottomPanelHeight});
  auto* group = row->gameObject().AddComponent<ToggleGroup>();
  const auto& variants = SwarmVariants();
  // Centres the row: three variants would start at -300 and stand at -300, 0 and 300, while a
  // single one would stand at 0.
  const float first = -kTabPitch * (static_cast<float>(variants.size()) - 1) / 2;
  for (size_t i = 0; i < variants.size(); ++i) {
    // The toggle sits on the tab's holder; under it the ring that shows it is chosen, then
    // the button itself (a tap on it reaches the toggle above).
    RectTransform* tab = kit::Rect(
        *row, variants[i].name, {first + kTabPitch * static_cast<float>(i), kTabLift}, {kTabSize, kTabSize});
    // 50 units larger than the icon, so 25 show on each side. It is created before the icon so
    // that the icon is drawn over it.
    Image* ring = kit::Image(*tab, "Chosen", {0, 0}, {kTabSize + 50, kTabSize + 50}, "SwarmCircle.png",
                             Color{1, 1, 1, 0.7f});
    // The rim reaches past the tab, and without this it would catch taps meant for what lies
    // beside the button.
    ring->SetRaycastTarget(false);
    kit::Image(*tab, "Icon", {0, 0}, {kTabSize, kTabSize}, SwarmPicture(variants[i], "Tab"));
    auto* toggle = tab->gameObject().AddComponent<Toggle>();
    toggle->SetGraphic(ring);
    // Set without notifying, so building the bar does not count as the player choosing a tab.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == selected);
    toggle->SetGroup(group);
  }
  return row;
}

// Adds 0.1 to each channel and stops at 1: 0.5 becomes 0.6, while 0.95 becomes 1. The circle
// therefore differs a little from the plain `deep` colour given to the hub's list.
Color Lightened(std::uint32_t rgb) {
  Color c = Rgb(rgb);
  return {std::min(c.r + 0.1f, 1.0f), std::min(c.g + 0.1f, 1.0f), std::min(c.b + 0.1f, 1.0f), 1};
}

// `selected` picks the first swarm, the lit tab, the bar's picture and the circle's colour, so
// they agree from the start. It must be a valid index into SwarmVariants().
GameObject* BuildHub(int selected, Transform* parent) {
  auto* root = GameObject::Create("Swarm", parent);
  auto* holder = GameObject::Create("SwarmGameParent", &root->transform());
  const auto& variants = SwarmVariants();
  // Built directly, so a swarm is already in place under the same holder that the handler receives
  // as its content parent.
  BuildSwarmVariant(variants[static_cast<size_t>(selected)], &holder->transform());

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "SwarmCanvas", kCanvasOrder);
  Image* bottom = nullptr;
  RectTransform* tabs = Tabs(canvas->transform(), bottom, selected);
  Image* circle = kit::Image(canvas->transform(), "TransitionCircle", {0, 0}, {kCircleSize, kCircleSize},
                             "SwarmCircle.png", Lightened(variants[static_cast<size_t>(selected)].deep));
  // The circle is for show; touches pass through it to whatever is below.
  circle->SetRaycastTarget(false);
  // Behind the tab bar: the bar stays in sight while the circle covers the swarm.
  circle->transform().SetAsFirstSibling();

  auto* hub = root->AddComponent<SwarmGameSelectionHandler>();
  hub->_contentParent = &holder->transform();
  hub->_transitionPanel = &circle->transform();
  hub->bgMusic = Sound("Swarm Music.wav");
  hub->_canvas = canvas;
  hub->_contentRect = tabs;
  hub->BottomBackground = bottom;
  hub->_notificationPanelBackground = Picture("UpperPanel_Swarm.png");
  // Both lists grow together in variant order, the order of the tabs, so one index fits a tab, its
  // colour and its pair of pictures.
  for (const SwarmVariant& v : variants) {
    hub->colors.push_back(Rgb(v.deep));
    hub->_categoryUIInformation.push_back(
        {Picture(SwarmPicture(v, "UpperPanel")), Picture(SwarmPicture(v, "BottomPanel"))});
  }
  return root;
}

}  // namespace

GameObject* BuildSwarmVariant(const SwarmVariant& v, Transform* parent) {
  auto* root = GameObject::Create(v.name, parent);
  Backdrop(root->transform(), SwarmPicture(v, "Background"));
  // Starts on the path's first point, one sorting order above the particles so the leader is not
  // hidden by its own swarm.
  SpriteRenderer* leaderLook = SpriteObject(root->transform(), "Leader", SwarmPicture(v, "Leader"),
                                            WanderPath().front(), kToyOrder + 1);
  GameObject& leader = leaderLook->gameObject();
  auto* path = leader.AddComponent<PathAnimation>();
  path->waypoints = WanderPath();
  path->duration = 14;
  auto* follow = leader.AddComponent<SwarmTouchHandler>();
  follow->_tapSound = Sound(content::games::physics::SwarmTapSound(v));
  // The touch handler gets the leader's path, since both of them concern where the leader goes.
  follow->_pathAnimation = path;
  // A child of the leader, so the point of emission travels with it.
  auto* particles = GameObject::Create("Swarm Particles", &leader.transform());
  SwarmParticles(*particles, v);
  // Must come after SwarmParticles, which adds the component looked up here.
  root->AddComponent<SwarmGameHandler>()->_swarmParticleSystem = particles->GetComponent<ParticleSystem>();
  return root;
}

GameObject* BuildSwarm(Transform* parent) { return BuildHub(0, parent); }

}  // namespace content::templates::physics
