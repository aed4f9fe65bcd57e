/*
 * Builds the animal calling and dinosaur chat games from the catalogue by address, checks that
 * their pictures, sounds and panels are wired to their managers, then plays them by pressing their
 * buttons. Set-up must register the templates before Make can load one. Buttons are looked up by
 * object name or path, so renaming an object in a template breaks these tests. Some presses are
 * confirmed by what appears on screen, others by lines in the world's log.
 */
#include <gtest/gtest.h>

#include "tests/kit/BakedContent.h"

#include <filesystem>
#include <set>

#include "app/games/phone/AnimalCalling_Manager.h"
#include "app/games/phone/ChatWithDino_Manager.h"
#include "app/games/phone/ContactListPrefabsScript.h"
#include "app/plugin/audio/SoundManager.h"
#include "content/templates/GameTemplates.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullDevice.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/kit/GameTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The phone games' real templates, made from the baked assets the way the game screen does.
class PhoneTemplates : public ::testing::Test {
 protected:
  gametest::DataFolder data{"phone-templates"};
  engine::testing::TestWorld tw;

  void SetUp() override {
    data.Open();
    // Pictures load onto a device that draws nothing, as in any headless logic test.
    gametest::UseBakedContent(tw, false);
    AssetCatalog& catalog = AssetCatalog::Current();
    content::templates::RegisterGameTemplates(catalog);
    gametest::MakeSoundManager();
  }
  void TearDown() override {
    data.Close();
  }

  // A failed load is reported with its address and gives null, so callers assert on the result
  // before using it.
  GameObject* Make(const std::string& address) {
    auto game = AssetCatalog::Current().LoadNow<ObjectTemplate>(address);
    EXPECT_TRUE(game) << address;
    return game ? game->Instantiate(nullptr) : nullptr;
  }
  // Gives null both when the object is not found and when it has no Button.
  static Button* ButtonAt(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<Button>() : nullptr;
  }
};

TEST_F(PhoneTemplates, AnimalCallingHasItsKeypadPanelsAndAnimals) {
  GameObject* root = Make("/AnimalCalling.prefab");
  ASSERT_NE(root, nullptr);
  auto* game = root->GetComponent<AnimalCalling_Manager>();
  ASSERT_NE(game, nullptr);
  tw.Step();

  EXPECT_GE(game->animalFaces.size(), 8u);
  // Every animal needs a voice of its own, so the two lists must be equally long.
  EXPECT_EQ(game->animalSounds.size(), game->animalFaces.size());
  EXPECT_GE(game->animalFaces_ContactList.size(), static_cast<size_t>(AnimalCalling_Manager::contactCount));
  // Asserted rather than expected, because the keypad loop below reads entries 0 to 9.
  ASSERT_EQ(game->contactListNumbers.size(), 10u);
  ASSERT_EQ(game->dialTones.size(), 10u);
  for (const auto& clip : {game->bgMusic, game->callStartSound, game->callConnectingSound,
                           game->callReceivedSound, game->callEndSound, game->buttonSound})
    EXPECT_TRUE(clip);
  for (const auto& face : game->animalFaces) EXPECT_TRUE(face);
  for (const auto& voice : game->animalSounds) EXPECT_TRUE(voice);
  for (const auto& digit : game->contactListNumbers) EXPECT_TRUE(digit);
  EXPECT_TRUE(game->_notificationPanelBackground);

  for (RectTransform* panel :
       {game->content.Get(), game->content_receivedCall.Get(), game->content_Holder_ContactList.Get()}) {
    ASSERT_NE(panel, nullptr);
    // The panels must start in their hidden position, since nothing has been opened yet.
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, AnimalCalling_Manager::kHiddenY);
  }
  ASSERT_TRUE(game->endCallRecieverTransform);
  ASSERT_TRUE(game->receiveCallRecieverTransform);
  EXPECT_TRUE(game->endCallRecieverTransform->gameObject().GetComponent<Button>());
  EXPECT_TRUE(game->receiveCallRecieverTransform->gameObject().GetComponent<Button>());
  EXPECT_GT(game->endCallRecieverOriginalXPos(), 0);

  // Every key dials its own digit; the strip shows it with the digit's picture.
  for (int d = 0; d <= 9; ++d) {
    // Made afresh for each key, because append changes the string it is called on.
    std::string path = "AnimalCalling/GameCanvas/Keypad/";
    Button* key = ButtonAt(path.append(std::to_string(d)));
    ASSERT_NE(key, nullptr) << d;
    key->Press();
    // A dialled digit is added at the end of the strip, so the last child belongs to the key just
    // pressed.
    Transform* shown = game->numberDialledParent->GetChild(game->numberDialledParent->childCount() - 1);
    EXPECT_EQ(shown->gameObject().GetComponent<Image>()->sprite(), game->contactListNumbers[d]);
  }
  // The digits are never cleared between presses, so all ten must still be counted.
  EXPECT_EQ(game->dialledNumberCounter(), 10);
  ASSERT_NE(ButtonAt("AnimalCalling/GameCanvas/Keypad/CallButton"), nullptr);
  ButtonAt("AnimalCalling/GameCanvas/Keypad/CallButton")->Press();
  EXPECT_TRUE(tw.log().Contains("Method Start : ProcessCall"));
  // Ends the call before the contacts are opened, so the list is tested without a call in
  // progress.
  ButtonAt("HangUpButton")->Press();
  EXPECT_TRUE(tw.log().Contains("End call is getting called "));
  tw.Step();

  ButtonAt("AnimalCalling/GameCanvas/Keypad/ContactsButton")->Press();
  ASSERT_EQ(game->contactListContentParent->childCount(), AnimalCalling_Manager::contactCount);
  // A set drops repeats, so its size at the end is the number of different faces on the contacts,
  // which must be five.
  std::set<Sprite*> faces;
  for (Transform* row : game->contactListContentParent->children()) {
    auto* contact = row->gameObject().GetComponent<ContactListPrefabsScript>();
    ASSERT_NE(contact, nullptr);
    faces.insert(contact->princessImage->sprite().get());
    // Each contact shows a five-digit number, one child for each digit, and each digit needs its
    // picture.
    ASSERT_EQ(contact->_animalNumber->childCount(), 5);
    for (Transform* digit : contact->_animalNumber->children())
      EXPECT_TRUE(digit->gameObject().GetComponent<Image>()->sprite());
  }
  EXPECT_EQ(faces.size(), 5u);
  ButtonAt("CloseContactsButton")->Press();
  EXPECT_FALSE(game->isContactListOpen());
}

TEST_F(PhoneTemplates, DinoChatHasTwentyEmojisBothBubblesAndTheTypingDots) {
  GameObject* root = Make("/DinoChat.prefab");
  ASSERT_NE(root, nullptr);
  auto* chat = root->GetComponent<ChatWithDino_Manager>();
  ASSERT_NE(chat, nullptr);
  tw.Step(3);

  ASSERT_TRUE(chat->chatContentParent);
  const int emojis = chat->chatContentParent->childCount();
  EXPECT_GE(emojis, 20);
  // One picture for each button, in the same order: further down, pressing button 3 must send
  // picture 3.
  EXPECT_EQ(chat->emojiSprites.size(), static_cast<size_t>(emojis));
  for (const auto& sprite : chat->emojiSprites) EXPECT_TRUE(sprite);
  EXPECT_GT(chat->endScrollVal(), 0);  // more emojis than fit: the strip starts at its far end

  // The greeting: the dinosaur's bubble with its typing dots, the emoji still hidden.
  ASSERT_EQ(chat->content->childCount(), 1);
  Transform* greeting = chat->content->GetChild(0);
  EXPECT_EQ(greeting->gameObject().name(), ChatWithDino_Manager::dinoBString);
  // Short enough that the dinosaur is still typing: the holder's first child, the dots, is on and
  // its second, the emoji, is still off.
  tw.StepSeconds(0.3f);
  Transform* holder = greeting->GetChild(0);
  EXPECT_TRUE(holder->GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(holder->GetChild(1)->gameObject().activeSelf());

  chat->chatContentParent->GetChild(3)->gameObject().GetComponent<Button>()->Press();
  ASSERT_EQ(chat->content->childCount(), 3);  // the child's bubble and the dinosaur typing back
  Transform* mine = chat->content->GetChild(1);
  EXPECT_EQ(mine->gameObject().name(), ChatWithDino_Manager::dinoAString);
  // The child's own bubble has no typing dots, so its picture is the holder's first child, not the
  // second.
  EXPECT_EQ(mine->GetChild(0)->GetChild(0)->gameObject().GetComponent<Image>()->sprite(),
            chat->emojiSprites[3]);
  // Long enough for the reply to arrive; the count stays at 3, so no further bubble may be added
  // beside the typing one.
  tw.StepSeconds(1.5f);
  EXPECT_EQ(chat->content->childCount(), 3);
}

}  // namespace
