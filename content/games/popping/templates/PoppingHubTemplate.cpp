/*
 * Builds the balloon and bubble games: a hub with a sky, a tab row and an empty holder for
 * sub-games, plus the sub-games and the objects they spawn. The hub does not build a sub-game
 * itself. RegisterPopSubGames puts each one in the catalog under its template name, and the hub's
 * tabs carry those same names. A sub-game's PTBGameHandler in turn gets templates for a balloon or
 * a bubble and for the matching pop effect.
 */
#include "content/games/popping/templates/PoppingHubTemplate.h"

#include <string>
#include <vector>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/popping/balloons/BalloonEffect.h"
#include "app/games/popping/balloons/MoveObject.h"
#include "app/games/popping/balloons/ObjectClickHandler.h"
#include "app/games/popping/balloons/PGBalloonHandler.h"
#include "app/games/popping/balloons/PGBubbleHandler.h"
#include "app/games/popping/balloons/PTBGameHandler.h"
#include "app/games/popping/balloons/PoppinGameSelectionHandler.h"
#include "content/games/popping/PoppingArtList.h"
#include "content/games/popping/templates/PoppingTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace content::templates::popping {

using namespace engine;
using namespace PoppingGames::PopTheBalloon;
namespace list = content::games::popping;
namespace kit = content::ui;

namespace {

constexpr float kBalloonRiseSpeed = 2.4f;
constexpr float kBubbleRiseSpeed = 1.8f;
constexpr float kSpawnSeconds = 1.1f;
constexpr float kContentScale = 1.05f;

Color FromRgb(std::uint32_t rgb) {
  // The input is packed as 0xRRGGBB, and each cast keeps only the lowest 8 bits. For 0x4CC9F0 the
  // shifts give 0x4C for red, 0x4CC9 cut to 0xC9 for green, and 0xF0 for blue; anything above the
  // lower 24 bits is dropped.
  return Color::FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb));
}

// Pieces flying out of a pop: white shreds that take the colour they are given.
GameObject* BuildBurst(Transform* parent, const char* name, const char* picture, int count, float speed) {
  GameObject* go = GameObject::Create(name, parent);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 0.2f;
  // A one-shot effect: it has to end by itself so that the Destroy stop action can clear the
  // object away.
  ps->main.looping = false;
  ps->main.startLifetime = ParticleCurve::Between(0.35f, 0.6f);
  // The given speed is the upper limit and half of it the lower, so 2.6 spreads the pieces between
  // 1.3 and 2.6.
  ps->main.startSpeed = ParticleCurve::Between(speed * 0.5f, speed);
  ps->main.startSize = ParticleCurve::Between(0.2f, 0.38f);
  ps->main.startRotation = ParticleCurve::Between(0, 360);
  ps->main.gravityModifier = 0.25f;
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  ps->main.stopAction = ParticleStopAction::Destroy;
  ps->emission.rateOverTime = 0;
  // All pieces leave at once at time 0; the zero rate above adds none later.
  ps->emission.bursts.push_back({0, count});
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 0.3f;
  ps->colorOverLifetime.enabled = true;
  // White at both ends means the fade changes only the opacity and leaves the tint alone.
  ps->colorOverLifetime.color = ParticleGradient::Over(Color::White(), Color{1, 1, 1, 0});
  if (auto shred = Picture(picture)) ps->SetTexture(shred->texture);
  ps->SetSortingOrder(3100);
  auto* tint = go->AddComponent<ParticleColorHandler>();
  // The handler works from its own list of systems, so the burst has to be entered here for a
  // colour to reach it.
  tint->_particleSystems.emplace_back(ps);
  return go;
}

// The parts a balloon and a bubble share: the content picture, the rise, the sway and
// the touch.
void AddRiser(GameObject& go, float speed, float swayAmplitude, float radius, float contentY,
              const char* tapSound) {
  // Starts without a sprite, since the picture name is empty. It has order 1, while the body's
  // renderer on the parent keeps its default order because neither builder sets one.
  SpriteRenderer* content = SpriteObject(go.transform(), "Content", "", 1, {0, contentY, 0});
  content->transform().SetLocalScale({kContentScale, kContentScale, 1});
  auto* move = go.AddComponent<MoveObject>();
  move->_moveDirection = MoveObject::Direction::Top;
  move->_speed = speed;
  auto* sway = go.AddComponent<BalloonEffect>();
  // The rise already moves the object upwards, so the sway takes the sideways axis.
  sway->_effectType = BalloonEffect::EffectType::Horizontal;
  sway->_amplitude = swayAmplitude;
  sway->_speed = 1.4f;
  go.AddComponent<CircleCollider2D>()->SetRadius(radius);
  go.AddComponent<ObjectClickHandler>()->_tapSound = Sound(tapSound);
}

}  // namespace

// 22 pieces flying at 1.3 to 2.6, livelier than the bubble's 10 pieces at 0.8 to 1.6.
GameObject* BuildBalloonPop(Transform* parent) { return BuildBurst(parent, "BalloonPop", "PopShred.png", 22, 2.6f); }
GameObject* BuildBubblePop(Transform* parent) {
  return BuildBurst(parent, "BubblePop", list::kJellySparkle, 10, 1.6f);
}

GameObject* BuildBalloon(Transform* parent) {
  GameObject* go = GameObject::Create("Balloon", parent);
  // Left without a sprite here; the candidate pictures go to PGBalloonHandler below.
  go->AddComponent<SpriteRenderer>();
  AddRiser(*go, kBalloonRiseSpeed, 0.35f, 1.25f, 0, "BalloonPop.wav");
  auto* balloon = go->AddComponent<PGBalloonHandler>();
  balloon->_changeColor = false;  // the pictures carry their own colour
  // Each picture is stored with the colour at the same index, so the address numbering and the
  // colour list must stay in step.
  for (size_t i = 0; i < list::BalloonColours().size(); ++i)
    balloon->_balloonDataArray.push_back(
        {Picture(list::BalloonAddress(static_cast<int>(i))), FromRgb(list::BalloonColours()[i].rgb)});
  return go;
}

// Unlike a balloon, a bubble has one fixed shell picture. It also rises more slowly (1.8 against
// 2.4) and sways wider (0.5 against 0.35).
GameObject* BuildBubble(Transform* parent) {
  GameObject* go = GameObject::Create("Bubble", parent);
  auto* shell = go->AddComponent<SpriteRenderer>();
  shell->SetSprite(Picture(list::kBubbleShell));
  AddRiser(*go, kBubbleRiseSpeed, 0.5f, 1.25f, 0, "BubblePop.wav");
  go->AddComponent<PGBubbleHandler>();
  return go;
}

GameObject* BuildPopSubGame(Transform* parent, int index) {
  // The index must be valid for the list, as nothing checks it here.
  const list::PopSubGame& data = list::PopSubGames()[static_cast<size_t>(index)];
  GameObject* root = GameObject::Create(data.templateName, parent);
  GameObject* objects = GameObject::Create("Objects", &root->transform());
  auto* spawner = root->AddComponent<PTBGameHandler>();
  spawner->_objectParentTransform = &objects->transform();
  // The same flag picks the object here and its pop effect below, so the two choices have to
  // change together.
  spawner->_objectPrefab = data.balloons ? ObjectTemplate{"Balloon", BuildBalloon} : ObjectTemplate{"Bubble", BuildBubble};
  spawner->_objPopEffect =
      data.balloons ? ObjectTemplate{"BalloonPop", BuildBalloonPop} : ObjectTemplate{"BubblePop", BuildBubblePop};
  spawner->_balloonFrequency = kSpawnSeconds;
  // Sprite and voice are appended in one pass, so the same index gives a picture and its spoken
  // clip. A clip that is missing still takes its place as null, which keeps the two lists aligned.
  for (const list::PopContent& c : data.contents) {
    spawner->_contentSprites.push_back(Picture(list::PopContentAddress(c)));
    spawner->_contentAudioClips.push_back(Sound(list::PopContentVoiceAddress(c)));
  }
  return root;
}

// The name only labels the root object; the tab argument decides which tab starts on. This lets
// two game entries share the one builder.
GameObject* BuildPoppingHub(Transform* parent, const char* name, int tab) {
  GameObject* root = GameObject::Create(name, parent);
  Transform& t = root->transform();
  auto* hub = root->AddComponent<PoppinGameSelectionHandler>();
  hub->bgMusic = Sound("Balloons Music.wav");
  hub->_notificationPanelBackground = Picture("UpperPanel_Popping.png");

  // Far below the tab canvas's order of 10, so the sky stays behind the game.
  Canvas* back = GameCanvas(t, "BackgroundCanvas", -2000);
  // 3:4, as tall as the screen: a taller screen crops its sides rather than squeezing it.
  engine::Image* sky = kit::Image(back->transform(), "Sky", {}, {1440, 1920}, list::kHubBackground);
  // The sky covers the whole screen and would otherwise catch touches meant for the game.
  sky->SetRaycastTarget(false);
  hub->_bgPanelImg = sky;

  GameObject* games = GameObject::Create("PoppinGames", &t);
  hub->_contentParent = &games->transform();

  Canvas* canvas = GameCanvas(t, "TabCanvas", 10, "Foreground");
  // One canvas serves both roles, because the tabs and the transition circle live on it together.
  hub->_canvas = canvas;
  hub->_transitionCanvas = canvas;
  engine::Image* circle = kit::Image(canvas->transform(), "TransitionCircle", {}, {240, 240}, list::kHubCircle);
  circle->SetRaycastTarget(false);
  hub->_transitionPanel = &circle->transform();
  std::vector<std::string> names, pictures;
  // Names, pictures and colour pairs are filled in one pass, so index i means the same sub-game in
  // all three and in the tab row.
  for (const list::PopSubGame& g : list::PopSubGames()) {
    names.emplace_back(g.templateName);
    pictures.push_back(list::PopTabAddress(g));
    hub->_categoryUIData.push_back({FromRgb(g.panelColour), FromRgb(g.backgroundColour)});
  }
  Transform* row = TabRow(*canvas, names, pictures, tab);
  hub->_contentRect = row;
  return root;
}

void RegisterPopSubGames(AssetCatalog& catalog) {
  for (size_t i = 0; i < list::PopSubGames().size(); ++i) {
    // The lambda keeps its own copy of the index, because the catalog may call it long after this
    // loop has ended.
    const int index = static_cast<int>(i);
    // A sub-game called X is registered as "/X.prefab". The hub names its tabs from the same
    // field, so renaming an entry changes both sides at once.
    catalog.RegisterTemplate(std::string("/") + list::PopSubGames()[i].templateName + ".prefab", {"GamePrefabs"},
                             [index](Transform* parent) { return BuildPopSubGame(parent, index); });
  }
}

}  // namespace content::templates::popping
