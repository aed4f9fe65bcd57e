/*
 * Checks the salon's smaller parts: the effects player, the tools menu, the backdrop, the list
 * arrows and the text fields. Each test builds its objects by hand, calls the component's methods
 * directly and reads the result from the scene, the log or a static member. Components that need a
 * start get it from a stepped frame or from switching their object on, so their children and
 * fields must be set up before that.
 */
#include <gtest/gtest.h>

#include "app/games/nails/Change_BG.h"
#include "app/games/nails/SFXsound.h"
#include "app/games/nails/Scroll_Handler.h"
#include "app/games/nails/TextFieldHandler.h"
#include "app/games/nails/ToolsMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/games/nails/NailsFixture.h"

using namespace engine;
using nailstest::NailsTest;

namespace {

class SalonParts : public NailsTest {
 protected:
  void TearDown() override {
    // The player leaves its parent and is kept across scenes, so it is removed by hand; otherwise
    // the next test could find it as the first one. DestroyImmediate is used because no further
    // frame is stepped here.
    if (SFXsound::instance) DestroyImmediate(&SFXsound::instance->gameObject());
    NailsTest::TearDown();
  }
};

TEST_F(SalonParts, TheFirstEffectsPlayerStaysAndASecondRemovesItself) {
  GameObject* game = GameObject::Create("Game");
  auto make = [&] {
    GameObject* go = GameObject::Create("SFXsound", &game->transform());
    go->AddComponent<AudioSource>();
    return go->AddComponent<SFXsound>();
  };
  SFXsound* first = make();
  tw.Step();
  EXPECT_EQ(SFXsound::instance.Get(), first);
  EXPECT_EQ(first->transform().parent(), nullptr);  // kept across scenes, so no longer the game's
  // A Ref turns false once its object is destroyed, while a plain pointer would be left dangling.
  Ref<SFXsound> second = make();
  tw.Step(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(SFXsound::instance.Get(), first);
  SFXsound::PlaySound("color options select");
  EXPECT_TRUE(tw.log().Contains("clip color options select"));
}

TEST_F(SalonParts, ToolsMenuFansItsItemsOutAndFoldsThemBack) {
  GameObject* menu = GameObject::Create("Menu", nullptr, true);
  RectTransform* main = gametest::RectUnder(menu->transform(), "Main");
  main->gameObject().AddComponent<Image>();
  main->gameObject().AddComponent<Button>();
  // An x other than zero shows that folded items gather at the main button and not at the menu's
  // origin.
  main->SetAnchoredPosition({30, 5});
  std::vector<RectTransform*> items;
  for (const char* name : {"Color_1", "Color_2"}) {
    RectTransform* item = gametest::RectUnder(menu->transform(), name);
    item->SetSizeDelta({100, 100});
    item->gameObject().AddComponent<Image>();
    item->gameObject().AddComponent<ToolsMenuItem>();
    items.push_back(item);
  }
  auto* tools = menu->AddComponent<ToolsMenu>();
  tw.Step();
  // Main was created before the items, so finding it last shows that the menu moved it.
  EXPECT_EQ(menu->transform().GetChild(menu->transform().childCount() - 1), main);
  for (RectTransform* item : items) EXPECT_FLOAT_EQ(item->anchoredPosition().x, 30);
  tools->ToggleMenu();
  tw.StepSeconds(1);
  // The items are 100 wide: the first lands at 30 + 20 + 100 = 150 and the second one width
  // further, at 250.
  EXPECT_NEAR(items[0]->anchoredPosition().x, 30 + 20 + 100, 0.01);
  EXPECT_NEAR(items[1]->anchoredPosition().x, 30 + 20 + 200, 0.01);
  EXPECT_NEAR(items[1]->gameObject().GetComponent<Image>()->color().a, 1, 0.01);
  // 330 degrees is a turn of -30.
  EXPECT_NEAR(main->localEulerAngles().z, 330, 0.5);
  tools->ToggleMenu();
  tw.StepSeconds(1);
  EXPECT_NEAR(items[1]->anchoredPosition().x, 30, 0.01);
  EXPECT_NEAR(items[1]->gameObject().GetComponent<Image>()->color().a, 0, 0.01);

  struct Case {
    const char* name;
    const char* colour;
  };
  // No item called Color_3 exists in this menu, so the name alone picks the colour.
  for (Case c : {Case{"Color_1", "#FFFFFF"}, Case{"Color_2", "#D7BBBB"}, Case{"Color_3", "#876E6E"}}) {
    tools->ToolsClicked(c.name);
    EXPECT_EQ(ToolsMenu::current_Color, c.colour);
  }
  // An unknown name must leave the last colour as it was.
  tools->ToolsClicked("Something");
  EXPECT_EQ(ToolsMenu::current_Color, "#876E6E");
}

TEST_F(SalonParts, SmallHelpersOfTheSalon) {
  // A tapped backdrop steps through its pictures and wraps to the first.
  GameObject* bg = GameObject::Create("Backdrop");
  auto* renderer = bg->AddComponent<SpriteRenderer>();
  auto* change = bg->AddComponent<Change_BG>();
  change->m_Background_Sprites = {gametest::Picture("a"), gametest::Picture("b"), gametest::Picture("c")};
  PointerEventData click;
  // The first tap already shows "b", so the count starts from the first picture even though the
  // renderer was never given one.
  for (const char* want : {"b", "c", "a"}) {
    change->OnPointerClick(click);
    EXPECT_EQ(renderer->sprite()->name, want);
  }
  // The arrows flick the list sideways.
  GameObject* list = GameObject::Create("List", nullptr, true);
  auto* scroll = list->AddComponent<ScrollRect>();
  list->AddComponent<Scroll_Handler>()->ScrollControl(-900);
  EXPECT_FLOAT_EQ(scroll->velocity().x, -900);
  // Text fields start hidden and come and go together.
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* holder = GameObject::Create("Fields");
  // Switched off while the component is added, so that it does not start before its list is
  // filled. Switching it on again hides both fields with no frame stepped.
  holder->SetActive(false);
  auto* fields = holder->AddComponent<TextFieldHandler>();
  fields->alltextfield = {a, b};
  holder->SetActive(true);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(TextFieldHandler::Instance.Get(), fields);
  fields->EnableTextField();
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
  fields->DisableTextField();
  EXPECT_FALSE(b->activeSelf());
}

}  // namespace
