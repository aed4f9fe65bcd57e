// The physics toys' templates over the baked assets: nothing drawn without its picture,
// no sound missing, and every swarm tab naming a variant template that builds a variant
// of that same name (the hub tells the variant on show by its name).
#include <gtest/gtest.h>

#include "tests/kit/BakedContent.h"

#include <string>

#include "app/AppRunState.h"
#include "app/games/physics/BirdsGenerator.h"
#include "app/games/physics/RigidBodyDragDropHandler.h"
#include "app/games/physics/RocketGameHandler.h"
#include "app/games/physics/SwarmGameSelectionHandler.h"
#include "app/games/physics/SwarmTouchHandler.h"
#include "content/Boot.h"
#include "content/games/physics/templates/BirdsTemplate.h"
#include "content/games/physics/templates/PhysicsBallsTemplate.h"
#include "content/games/physics/templates/RocketTemplate.h"
#include "content/games/physics/templates/SwarmTemplate.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullDevice.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace engine;
namespace tpl = content::templates::physics;

// Adds a single helper to the baked-content fixture. The test world tw and the asset catalog used
// below come from that base class.
class PhysicsTemplates : public gametest::BakedContentTest {
 protected:

  // Builds the toy, lets it play for a few seconds (the balls, birds and rockets take their
  // looks as they come), and lists what is drawn without a picture.
  std::vector<std::string> Unpictured(const std::function<GameObject*(Transform*)>& build) {
    // Nothing is destroyed between toys. Both sweeps below start from this root, so one toy's
    // missing picture is not counted against the next.
    GameObject* root = tw.world().Instantiate(build, nullptr);
    tw.StepSeconds(3);
    std::vector<std::string> missing;
    // World sprites and UI images are different component types, so each needs its own sweep. An
    // object lacking both is listed twice.
    for (auto* sr : root->GetComponentsInChildren<SpriteRenderer>())
      if (!sr->sprite()) missing.push_back(sr->gameObject().name());
    for (auto* image : root->GetComponentsInChildren<Image>())
      if (!image->sprite()) missing.push_back(image->gameObject().name());
    return missing;
  }
};

TEST_F(PhysicsTemplates, EveryToyDrawsWithItsPictures) {
  // The last two rows are effects, built on their own so that their pictures are checked whether
  // or not a bird is hit or a rocket blows up within the three seconds.
  const std::pair<const char*, std::function<GameObject*(Transform*)>> toys[] = {
      {"PhysicsBalls", tpl::BuildPhysicsBalls},
      {"Swarm", tpl::BuildSwarm},
      {"Birds", tpl::BuildBirds},
      {"Rocket", tpl::BuildRocket},
      {"Bird hit", tpl::BuildBirdHitEffect},
      {"Explosion", tpl::BuildRocketExplosion}};
  // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
  // names of the objects at fault.
  for (const auto& [name, build] : toys) EXPECT_EQ(Unpictured(build), std::vector<std::string>{}) << name;
}

TEST_F(PhysicsTemplates, EverySoundIsThere) {
  GameObject* ball = tw.world().Instantiate(tpl::BuildBall, nullptr);
  auto* drag = ball->GetComponent<RigidBodyDragDropHandler>();
  EXPECT_TRUE(drag->_onDragAudio && drag->_onEndAudio);
  GameObject* swarm = tw.world().Instantiate(tpl::BuildSwarm, nullptr);
  EXPECT_TRUE(swarm->GetComponent<SwarmGameSelectionHandler>()->bgMusic);
  EXPECT_TRUE(swarm->GetComponentInChildren<SwarmTouchHandler>()->_tapSound);
  GameObject* birds = tw.world().Instantiate(tpl::BuildBirds, nullptr);
  auto* generator = birds->GetComponent<BirdsGenerator>();
  // A lower bound only: more flying sounds may be added without touching this test.
  EXPECT_GE(generator->_flyingSound.size(), 3u);
  // The bird data must come in an even number of entries; an odd one, such as 5, fails here.
  EXPECT_EQ(generator->_birdDataList.size() % 2, 0u);
  for (const auto& clip : generator->_flyingSound) EXPECT_TRUE(clip);
  for (const auto& clip : generator->_hitSound) EXPECT_TRUE(clip);
  GameObject* rockets = tw.world().Instantiate(tpl::BuildRocket, nullptr);
  EXPECT_TRUE(rockets->GetComponent<RocketGameHandler>()->_rocketEffect);
}

TEST_F(PhysicsTemplates, EverySwarmTabNamesAVariantOfThatName) {
  GameObject* hub = tw.world().Instantiate(tpl::BuildSwarm, nullptr);
  auto tabs = hub->GetComponentsInChildren<Toggle>();
  // Without this stop a hub with no tabs would pass, since the loop below would have nothing to
  // check.
  ASSERT_GE(tabs.size(), 2u);
  for (Toggle* tab : tabs) {
    const std::string& name = tab->gameObject().name();
    SCOPED_TRACE(name);
    // Find asks only whether the catalog knows the address and LoadNow then loads it, so a
    // misnamed tab and a template that fails to load show up as different failures.
    const AssetLocation* found = catalog.Find(name);
    ASSERT_NE(found, nullptr);
    auto made = catalog.LoadNow<ObjectTemplate>(name);
    ASSERT_TRUE(made && made->build);
    GameObject* variant = made->Instantiate(nullptr);
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->name(), name);
    // One frame runs before the particles are asked, and they must be playing by then without any
    // tap.
    tw.Step();
    EXPECT_TRUE(variant->GetComponentInChildren<ParticleSystem>()->isPlaying());
  }
}

}  // namespace
