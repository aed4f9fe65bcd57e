/*
 * Builds the rocket toy and its explosion. BuildRocket lays the backdrop, makes one rocket for
 * each flight in the table, then fills the game handler with the explosion template, the sound,
 * the pictures and the colours. The explosion is passed on as a template, so none exists until one
 * is created from it. Each rocket carries its own path and handler, while the game handler sits on
 * the root.
 */
#include "content/games/physics/templates/RocketTemplate.h"

#include <vector>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/physics/PathAnimation.h"
#include "app/games/physics/RocketGameHandler.h"
#include "app/games/physics/RocketHandler.h"
#include "content/games/physics/PhysicsArtList.h"
#include "content/games/physics/templates/PhysicsTemplateKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::physics {

using namespace engine;
namespace list = content::games::physics;

namespace {

constexpr float kRocketScale = 1.3f;  // big enough for a small finger to hit in flight

// One rocket's object name, the time given to its path and the points it passes. MakeRocket reads
// the first point as the starting place, so the list must not be empty.
struct Flight {
  const char* name;
  float seconds;
  std::vector<Vec3> waypoints;
};

// Three loops that cross the sky without leaving it (the status bar above, the hills below).
const std::vector<Flight>& Flights() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<Flight> kFlights = {
      {"Rocket A",
       9,
       {{-2.8f, -4.5f, 0}, {-2.6f, 1.5f, 0}, {0, 4.6f, 0}, {2.6f, 1.5f, 0}, {2.6f, -3.0f, 0}, {0, -5.2f, 0}}},
      {"Rocket B",
       11,
       {{2.8f, 4.2f, 0},
        {0, 1.0f, 0},
        {-2.8f, -2.0f, 0},
        {-1.0f, -4.8f, 0},
        {1.6f, -1.5f, 0},
        {0, 2.0f, 0},
        {-2.6f, 4.0f, 0}}},
      {"Rocket C",
       8,
       {{-3.0f, 0.0f, 0},
        {-1.2f, 2.8f, 0},
        {1.2f, 0.5f, 0},
        {3.0f, 3.2f, 0},
        {1.5f, -3.6f, 0},
        {-1.8f, -3.0f, 0}}},
  };
  return kFlights;
}

void MakeRocket(Transform& parent, const Flight& flight) {
  // All rockets start with picture 0, placed on the first point of their path so that they do not
  // jump when it begins. The game handler holds the full set of pictures.
  SpriteRenderer* look =
      SpriteObject(parent, flight.name, list::RocketAddress(0), flight.waypoints.front(), kToyOrder);
  GameObject& rocket = look->gameObject();
  rocket.transform().SetLocalScale({kRocketScale, kRocketScale, 1});
  // A kinematic body: the path moves it, and a finger's ray finds it wherever it is.
  rocket.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  rocket.AddComponent<BoxCollider2D>()->SetSize({1.3f, 2.0f});
  auto* path = rocket.AddComponent<PathAnimation>();
  path->waypoints = flight.waypoints;
  path->duration = flight.seconds;
  path->faceAlong = true;
  auto* handler = rocket.AddComponent<RocketHandler>();
  // The handler gets this rocket's own renderer and path, which ties it to one rocket.
  handler->_spriteRenderer = look;
  handler->_path = path;
}

}  // namespace

// Two bursts share one effect: 40 quick sparks on the root and 12 slower, larger stars on a child.
GameObject* BuildRocketExplosion(Transform* parent) {
  auto* effect = GameObject::Create("RocketExplosion", parent);
  ParticleSystem* sparks = Burst(*effect, "PhysicsSpark.png", 40, 7.0f, 0.85f, 1.2f, true);
  sparks->SetBlend(ParticleBlend::Additive);
  auto* glitter = GameObject::Create("Glitter", &effect->transform());
  // Only the root's burst removes its object. The stars live at most 1.0 second against 1.2 for
  // the sparks, so they are not the part that sets the effect's length.
  ParticleSystem* stars = Burst(*glitter, "PhysicsSpark.png", 12, 3.0f, 1.4f, 1.0f, false);
  auto* tint = effect->AddComponent<ParticleColorHandler>();
  // Both systems go to one handler, so a tint can reach the sparks and the stars together.
  tint->_particleSystems = {sparks, stars};
  return effect;
}

GameObject* BuildRocket(Transform* parent) {
  auto* root = GameObject::Create("Rocket", parent);
  Transform& t = root->transform();
  Backdrop(t, "RocketBackground.png");
  auto* rockets = GameObject::Create("Rockets", &t);
  for (const Flight& flight : Flights()) MakeRocket(rockets->transform(), flight);
  auto* game = root->AddComponent<RocketGameHandler>();
  game->_explosionEffect = ObjectTemplate{"RocketExplosion", BuildRocketExplosion};
  game->_rocketEffect = Sound("Rocket Burst.wav");
  // Looks are numbered from 0, so the position in this list is also the number in the picture's
  // address.
  for (int i = 0; i < list::kRocketLooks; ++i)
    game->_rocketSprites.push_back(Picture(list::RocketAddress(i)));
  // Rgb's default alpha makes these colours opaque; the particles' fade comes from Burst.
  for (std::uint32_t c : {0xFF4D5Eu, 0xFF9F1Cu, 0xFFE04Au, 0x38D46Au, 0x2ED3FFu, 0x8A6BFFu, 0xFF5CC8u})
    game->_explosionColors.push_back(Rgb(c));
  game->_notificationPanelImage = Picture("UpperPanel_Rocket.png");
  return root;
}

}  // namespace content::templates::physics
