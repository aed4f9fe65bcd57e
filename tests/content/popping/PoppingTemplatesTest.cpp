// The popping games' templates over the baked assets: every picture and sound they name
// exists, the jelly data meets what the spawner's drawing needs, and every pop of every
// toy sits inside its toy.
#include <gtest/gtest.h>

#include "tests/kit/BakedContent.h"

#include <cmath>

#include "app/AppRunState.h"
#include "app/games/popping/balloons/PTBGameHandler.h"
#include "app/games/popping/balloons/PoppinGameSelectionHandler.h"
#include "app/games/popping/jelly/JellyPopping.h"
#include "app/games/popping/jelly/JellyPoppingManager.h"
#include "app/games/popping/popit/PopItGameHandler.h"
#include "app/games/popping/popit/PopItToyHandler.h"
#include "content/Boot.h"
#include "content/games/popping/PoppingArtList.h"
#include "content/games/popping/templates/JellyPoppingTemplate.h"
#include "content/games/popping/templates/PopItTemplate.h"
#include "content/games/popping/templates/PoppingHubTemplate.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullDevice.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace engine;
namespace t = content::templates::popping;
namespace list = content::games::popping;

// Adds nothing to the baked content fixture; it only gives these tests a suite name of their own.
class PoppingTemplates : public gametest::BakedContentTest {
 protected:
};

// Builds the manager and a single jelly straight from their templates and reads the fields they
// were given, without playing the game.
TEST_F(PoppingTemplates, JellyDataHasEveryKindInEnoughLooksAndEverySound) {
  GameObject* root = tw.world().Instantiate(t::BuildJellyPopping, nullptr);
  auto* game = root->GetComponent<JellyPoppingManager>();
  // Sizes are asserted rather than expected where the code after them indexes or compares the same
  // lists, so a short list stops the test there.
  ASSERT_EQ(game->_allFishImages.size(), 6u);
  for (size_t i = 0; i < game->_allFishImages.size(); ++i) {
    const FishImages& kind = game->_allFishImages[i];
    // A kind's enum value has to equal its position, so the value can be used as an index into the
    // list.
    EXPECT_EQ(static_cast<size_t>(kind.typeOfFish), i);
    ASSERT_GE(kind._imagesOfFish.size(), 5u);
    for (const auto& look : kind._imagesOfFish) EXPECT_TRUE(look) << "kind " << i;
    // Each look also inside the bubble, the picture a jelly shows until it is popped.
    ASSERT_EQ(kind._imagesInBubble.size(), kind._imagesOfFish.size());
    for (const auto& look : kind._imagesInBubble) EXPECT_TRUE(look) << "kind " << i;
  }
  EXPECT_TRUE(game->_backgroundSound);
  EXPECT_TRUE(game->_notificationPanelBackground);
  // The jelly is a template apart from the manager, so its sounds and bubble picture have to be
  // checked on an instance of its own.
  GameObject* jelly = tw.world().Instantiate(t::BuildJelly, nullptr);
  auto* popping = jelly->GetComponent<JellyPopping>();
  EXPECT_TRUE(popping->_starFishSound);
  ASSERT_FALSE(popping->_generalSounds.empty());
  for (const auto& clip : popping->_generalSounds) EXPECT_TRUE(clip);
  EXPECT_TRUE(popping->bubbleImgae->sprite());
}

TEST_F(PoppingTemplates, EverySubGameHasATabAndContentsWithPicturesAndWords) {
  // Instantiate hands its builder only a parent, so the lambda supplies the hub's other two
  // arguments.
  GameObject* hub = tw.world().Instantiate([](Transform* p) { return t::BuildPoppingHub(p, "Balloons", 0); }, nullptr);
  EXPECT_GE(list::PopSubGames().size(), 3u);
  for (size_t i = 0; i < list::PopSubGames().size(); ++i) {
    // One name has to serve twice: as the address of the sub-game's template and as the name of
    // its tab object under TabCanvas/Tabs. A spelling that differs in either place fails here with
    // the name printed.
    const std::string name = list::PopSubGames()[i].templateName;
    EXPECT_TRUE(catalog.Find("/" + name + ".prefab")) << name;
    EXPECT_TRUE(hub->transform().Find("TabCanvas/Tabs/" + name)) << name;
    GameObject* game = tw.world().Instantiate([i](Transform* p) { return t::BuildPopSubGame(p, static_cast<int>(i)); },
                                              nullptr);
    auto* spawner = game->GetComponent<PoppingGames::PopTheBalloon::PTBGameHandler>();
    ASSERT_FALSE(spawner->_contentSprites.empty()) << name;
    // Sprites and clips are parallel lists, entry c of one belonging to entry c of the other; the
    // equal length is what makes the shared index below valid.
    ASSERT_EQ(spawner->_contentAudioClips.size(), spawner->_contentSprites.size()) << name;
    for (size_t c = 0; c < spawner->_contentSprites.size(); ++c) {
      EXPECT_TRUE(spawner->_contentSprites[c]) << name << " " << c;
      EXPECT_TRUE(spawner->_contentAudioClips[c]) << name << " " << c;
    }
    // A copy is made from the spawner's own prefab, and the search includes children because the
    // picture need not sit on the root.
    GameObject* object = spawner->_objectPrefab.Instantiate(nullptr);
    EXPECT_TRUE(object->GetComponentInChildren<SpriteRenderer>()) << name;
  }
}

TEST_F(PoppingTemplates, EveryToyHasASpritePairPerSetAndKeepsItsPopsInside) {
  GameObject* root = tw.world().Instantiate(t::BuildPopIt, nullptr);
  auto* game = root->GetComponent<VidOvEzuzu::Common::Scripts::PopItGameHandler>();
  // The toys under the parent must match the toy list one for one, so adding a toy to only one of
  // the two places fails here.
  ASSERT_EQ(game->_toysParentTransform->childCount(), static_cast<int>(list::PopItToys().size()));
  EXPECT_GE(list::PopItToys().size(), 3u);
  for (int i = 0; i < game->_toysParentTransform->childCount(); ++i) {
    Transform* toy = game->_toysParentTransform->GetChild(i);
    auto* handler = toy->gameObject().GetComponent<VidOvEzuzu::Common::Scripts::PopItToyHandler>();
    // A toy's direct children are its sets of pops, and there is one normal and popped sprite pair
    // for each set, not for each pop.
    ASSERT_EQ(handler->_popSprites.size(), static_cast<size_t>(toy->childCount()));
    for (const auto& pair : handler->_popSprites) EXPECT_TRUE(pair.normal && pair.popped);
    EXPECT_TRUE(toy->gameObject().GetComponent<SpriteRenderer>()->sprite()) << "the body";
    // Every pop lies within the toy's body picture, a pop's radius clear of its edge.
    const float half = list::kPopItBodyUnits / 2 - list::kPopSize / 2;
    // Two levels are walked: the toy's children are sets and each set's children are the pops.
    for (Transform* set : toy->children())
      for (Transform* pop : set->children()) {
        // The limit is for the pop's centre. With a body of 6 units and a pop of 1, for example,
        // half would be 3 - 0.5 = 2.5, and a pop centred at 2.5 would just touch the edge at 3.
        // The absolute value covers the left and right sides together.
        EXPECT_LE(std::fabs(pop->localPosition().x), half) << toy->gameObject().name();
        EXPECT_LE(std::fabs(pop->localPosition().y), half) << toy->gameObject().name();
      }
  }
}

}  // namespace
