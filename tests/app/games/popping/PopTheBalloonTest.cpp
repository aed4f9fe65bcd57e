/*
 * Tests the balloon spawner, the balloons and the hub that switches between balloon sub-games.
 * PopTheBalloon builds a spawner whose templates create balloons and record pop effects, then
 * steps time and reads the newest balloon's sprites, sorting orders and fate. PoppingHub replaces
 * the loading of sub-games with an immediate success or failure, so its timings come from the
 * circle transition. The look index is static and shared between balloons, so the fixture resets
 * it before each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/popping/balloons/MoveObject.h"
#include "app/games/popping/balloons/ObjectClickHandler.h"
#include "app/games/popping/balloons/PGBalloonHandler.h"
#include "app/games/popping/balloons/PTBGameHandler.h"
#include "app/games/popping/balloons/PoppinGameSelectionHandler.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/app/games/popping/PoppingFixture.h"

using namespace engine;
using namespace PoppingGames::PopTheBalloon;
using poppingtest::Picture;
using poppingtest::Tone;

namespace {

// "c0", "l3": short names without the string building that trips the compiler's checks.
std::string Numbered(char prefix, int i) { return std::string{prefix, static_cast<char>('0' + i)}; }

// The pop effects made so far, newest last.
struct Pops {
  // Refs instead of plain pointers let a test ask whether an effect still exists before it reads
  // it.
  std::vector<Ref<GameObject>> made;
};

// Balloon and content are drawn by separate renderers, the content's on a child object. The looks
// are taken by value and moved in, so each balloon owns its list.
GameObject* MakeBalloon(Transform* parent, std::vector<PGBalloonHandler::BalloonData> looks, bool changeColor) {
  GameObject* go = GameObject::Create("Balloon", parent);
  go->AddComponent<SpriteRenderer>();
  GameObject::Create("Content", &go->transform())->AddComponent<SpriteRenderer>();
  go->AddComponent<MoveObject>()->_speed = 3;
  go->AddComponent<ObjectClickHandler>();
  auto* balloon = go->AddComponent<PGBalloonHandler>();
  balloon->_balloonDataArray = std::move(looks);
  balloon->_changeColor = changeColor;
  return go;
}

std::vector<PGBalloonHandler::BalloonData> Looks(int n) {
  static const Color kColours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
  std::vector<PGBalloonHandler::BalloonData> looks;
  // Colours repeat after five looks, while the sprite names go on counting: look 5 would be "l5"
  // in red again.
  for (int i = 0; i < n; ++i) looks.push_back({Picture(Numbered('l', i)), kColours[i % 5]});
  return looks;
}

class PopTheBalloon : public poppingtest::PoppingTest {
 protected:
  Pops pops;
  PTBGameHandler* spawner = nullptr;
  Transform* objects = nullptr;

  void SetUp() override {
    PoppingTest::SetUp();
    // The index is static and outlives a test. Starting from -1 makes the next balloon take look
    // 0, whatever ran before; without this the expected "l0" would depend on test order.
    PGBalloonHandler::_balloonDataIndex = -1;
    AddFacade();
  }

  // A balloon sub-game with `contents` pictures (named c0, c1, …) and a tinted pop effect.
  void BuildSpawner(int contents, float every = 0.5f, int looks = 3, bool changeColor = false) {
    Build([&](Transform* parent) {
      GameObject* root = GameObject::Create("BalloonAnimals", parent);
      objects = &GameObject::Create("Objects", &root->transform())->transform();
      spawner = root->AddComponent<PTBGameHandler>();
      spawner->_objectParentTransform = objects;
      // The outer builder may capture by reference because it finishes inside this call, but the
      // templates are used later, when balloons spawn and pop. They therefore copy `looks` and
      // `changeColor` and hold a pointer to the fixture's `pops`.
      spawner->_objectPrefab = ObjectTemplate{"Balloon", [looks, changeColor](Transform* p) {
                                                 return MakeBalloon(p, Looks(looks), changeColor);
                                               }};
      Pops* made = &pops;
      spawner->_objPopEffect = ObjectTemplate{"Pop", [made](Transform* p) {
                                                GameObject* go = GameObject::Create("Pop", p);
                                                auto* ps = go->AddComponent<ParticleSystem>();
                                                go->AddComponent<ParticleColorHandler>()->_particleSystems = {ps};
                                                made->made.emplace_back(go);
                                                return go;
                                              }};
      spawner->_balloonFrequency = every;
      for (int i = 0; i < contents; ++i) {
        spawner->_contentSprites.push_back(Picture(Numbered('c', i)));
        // Picture and sound go in together, so both lists have the same length and index i names
        // one pair, such as c1 with w1.
        spawner->_contentAudioClips.push_back(Tone(Numbered('w', i), 0.3));
      }
      return root;
    });
    tw.Step();
  }
  // New balloons are added as the last child. At least one balloon must be present, because with
  // none the index would be -1.
  PGBalloonHandler* Newest() const {
    return objects->GetChild(objects->childCount() - 1)->gameObject().GetComponent<PGBalloonHandler>();
  }
  std::string ContentOf(PGBalloonHandler* b) const {
    const auto& sprite = b->_balloonContentSpriteRenderer->sprite();
    return sprite ? sprite->name : "";
  }
};

TEST_F(PopTheBalloon, SortingOrdersRunEvenThenOddAndStartAgain) {
  BuildSpawner(0, 0.1f);
  std::vector<int> orders;
  for (int i = 0; i < 3000 + 6; ++i) {
    // Reads the order that the next balloon will take, so entry i is recorded after i + 1
    // balloons. From 6 in steps of 2, entry 1497 is 6 + 2 * 1497 = 3000.
    orders.push_back(spawner->_currentSortingOrder);
    // Removing the newest balloon in each round keeps the list short over 3006 rounds, about 300
    // simulated seconds.
    Destroy(&objects->GetChild(objects->childCount() - 1)->gameObject());
    tw.StepSeconds(0.1f);
  }
  ASSERT_EQ(objects->childCount() <= 2, true);
  EXPECT_EQ(orders[0], 6);  // the first balloon took 4 already
  // 4, 6, …, 3000 (1499 orders), then 1, 3, …, 2999 (1500), then 1 again.
  EXPECT_EQ(orders[1497], 3000);
  EXPECT_EQ(orders[1498], 1);
  EXPECT_EQ(orders[1499], 3);
  EXPECT_EQ(orders[1498 + 1499], 2999);
  EXPECT_EQ(orders[1498 + 1500], 1);
}

TEST_F(PopTheBalloon, BalloonAndContentDrawInTheirOrderNewestOverOldest) {
  BuildSpawner(2);
  PGBalloonHandler* first = Newest();
  EXPECT_EQ(first->_balloonSpriteRenderer->sortingOrder(), 4);
  // A balloon's content draws one above it, and the next balloon starts two above. That leaves 5
  // free for the first content, so the balloon at 6 covers both.
  EXPECT_EQ(first->_balloonContentSpriteRenderer->sortingOrder(), 5);
  tw.StepSeconds(0.5f);
  EXPECT_EQ(Newest()->_balloonSpriteRenderer->sortingOrder(), 6);
}

TEST_F(PopTheBalloon, ContentsComeInOrderAndWrap) {
  BuildSpawner(3);
  std::vector<std::string> seen;
  // The first balloon is already there after BuildSpawner, so each round reads first and then
  // waits one interval. Balloon i carries content i % 3, which brings the seventh back to c0.
  for (int i = 0; i < 7; ++i) {
    seen.push_back(ContentOf(Newest()));
    tw.StepSeconds(0.5f);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"c0", "c1", "c2", "c0", "c1", "c2", "c0"}));
}

TEST_F(PopTheBalloon, WithoutContentsBalloonsCarryNothingAndPopQuietly) {
  BuildSpawner(0);
  PGBalloonHandler* b = Newest();
  EXPECT_EQ(ContentOf(b), "");
  PointerDown(*b->GetComponent<ObjectClickHandler>());
  EXPECT_EQ(CountSince("Audio clip running", 0), 0);
  EXPECT_EQ(pops.made.size(), 1u);
}

TEST_F(PopTheBalloon, APopMakesATintedEffectSaysTheWordAndTakesTheBalloonAway) {
  int bursts = 0;
  // A five-second interval keeps a second balloon from appearing during the test, so Newest()
  // stays the same balloon and the counts of 1 belong to it.
  BuildSpawner(2, 5, 3, false);
  spawner->OnBalloonBurst.Add([&] { ++bursts; });
  tw.Step();  // the balloon's own start: it takes look 0 (red)
  PGBalloonHandler* b = Newest();
  Ref<PGBalloonHandler> alive(b);
  EXPECT_EQ(b->_balloonSpriteRenderer->sprite()->name, "l0");
  EXPECT_EQ(b->_balloonSpriteRenderer->color(), Color::White());  // not tinted itself
  PointerDown(*b->GetComponent<ObjectClickHandler>());
  tw.Step();
  EXPECT_FALSE(alive);
  EXPECT_EQ(bursts, 1);
  EXPECT_EQ(CountSince("Audio clip running", 0), 1);
  ASSERT_EQ(pops.made.size(), 1u);
  GameObject* pop = pops.made[0].Get();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->GetComponent<ParticleSystem>()->main.startColor.color(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(pop->transform().localScale(), (Vec3{3, 3, 3}));
  // The effect has no parent, so it is not taken away along with the balloon that made it.
  EXPECT_EQ(pop->transform().parent(), nullptr);
}

TEST_F(PopTheBalloon, ABalloonPastTheTopEdgeGoesWithoutAPop) {
  BuildSpawner(1, 5);
  PGBalloonHandler* b = Newest();
  Ref<PGBalloonHandler> alive(b);
  // Starting 0.2 below the edge makes the balloon leave quickly; the two-second limit ends the
  // loop if it never does, and the check after it then fails.
  b->transform().SetPosition({0, ScreenBoundsManager::GetScreenHalfHeight() - 0.2f, 0});
  float lastSeen = 0;
  while (alive && tw.time() < 2) {
    lastSeen = alive->transform().position().y;
    tw.Step();
  }
  EXPECT_FALSE(alive);
  EXPECT_LE(lastSeen, ScreenBoundsManager::GetScreenHalfHeight());
  EXPECT_TRUE(pops.made.empty());
  EXPECT_EQ(CountSince("Audio clip running", 0), 0);
}

TEST_F(PopTheBalloon, BalloonLooksCycleAcrossListsOfDifferentLengthsWithoutRunningPastTheEnd) {
  // A list of five looks leaves the shared count at 3; a list of two must wrap, not read
  // look 4 of two.
  std::vector<std::string> names;
  // The index is shared by all eight balloons. After "l3" the next would be 4, which wraps to 0 in
  // a list of two; then come 1, 0 again, and finally 1 in the list of three.
  for (int n : {5, 5, 5, 5, 2, 2, 2, 3}) {
    GameObject* go = Build([n](Transform* p) { return MakeBalloon(p, Looks(n), true); });
    tw.Step();
    auto* b = go->GetComponent<PGBalloonHandler>();
    ASSERT_TRUE(b->_balloonSpriteRenderer->sprite());
    names.push_back(b->_balloonSpriteRenderer->sprite()->name);
    EXPECT_EQ(b->_balloonContentSpriteRenderer->color(), b->_currentBalloonColor);  // tinted
  }
  EXPECT_EQ(names, (std::vector<std::string>{"l0", "l1", "l2", "l3", "l0", "l1", "l0",
                                             "l1"}));
}

TEST_F(PopTheBalloon, StopAndStartTheSpawner) {
  BuildSpawner(1, 0.5f);
  spawner->StopGame();
  // Two seconds would be four more balloons at this interval, so an unchanged count shows that the
  // spawner stopped. After StartGame a single step is enough for the next one, without waiting
  // half a second.
  tw.StepSeconds(2);
  EXPECT_EQ(objects->childCount(), 1);
  spawner->StartGame();
  tw.Step();
  EXPECT_EQ(objects->childCount(), 2);
}

// The hub, with sub-games made by the test: "Bad" cannot be loaded.
class TestHub : public PoppinGameSelectionHandler {
 public:
  std::vector<std::string> loads;

 protected:
  // Returns an operation that is already finished, so a load takes no simulated time. Names are
  // recorded before the outcome is chosen, which puts failed loads in `loads` as well. The
  // template copies `name` because it runs after this call has returned.
  AssetHandle LoadTemplate(const std::string& name) override {
    loads.push_back(name);
    auto op = std::make_shared<LoadOperation>();
    op->done = true;
    if (name == "Bad") {
      op->status = AsyncStatus::Failed;
    } else {
      op->status = AsyncStatus::Succeeded;
      auto made = std::make_shared<ObjectTemplate>(ObjectTemplate{name, [name](Transform* p) {
                                                                    return GameObject::Create(name, p);
                                                                  }});
      op->results.push_back({made, typeid(ObjectTemplate)});
    }
    return AssetHandle(op);
  }
};

class PoppingHub : public poppingtest::PoppingTest {
 protected:
  TestHub* hub = nullptr;
  std::vector<Toggle*> tabs;

  void SetUp() override {
    PoppingTest::SetUp();
    AddFacade();
    Build([this](Transform* parent) {
      GameObject* root = GameObject::Create("Balloons", parent);
      hub = root->AddComponent<TestHub>();
      hub->_contentParent = &GameObject::Create("Games", &root->transform())->transform();
      hub->_transitionPanel = &GameObject::Create("Circle", &root->transform())->transform();
      hub->_bgPanelImg = poppingtest::RectUnder(root->transform(), "Sky")->gameObject().AddComponent<Image>();
      Transform* row = poppingtest::RectUnder(root->transform(), "Tabs");
      auto* group = row->gameObject().AddComponent<ToggleGroup>();
      const char* names[] = {"Animals", "Fruits", "Bad"};
      // The toggle's object name is the name the hub asks LoadTemplate for, so the row decides
      // which sub-games exist.
      for (int i = 0; i < 3; ++i) {
        auto* toggle = poppingtest::RectUnder(*row, names[i])->gameObject().AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(i == 1);  // the Bubbles entry opens on its tab
        toggle->SetGroup(group);
        tabs.push_back(toggle);
        // Shades are 0.2, 0.4 and 0.6 by tab, red for the upper panel and green for the
        // background, so a colour read back tells both which tab set it and which of the two
        // fields it came from.
        const float shade = 0.2f * static_cast<float>(i + 1);
        hub->_categoryUIData.push_back({{shade, 0, 0, 1}, {0, shade, 0, 1}});
      }
      hub->_contentRect = row;
      return root;
    });
    // Lets the opening load and its start-up settle, so each test begins with Fruits on show and
    // touches free.
    tw.StepSeconds(1.2f);
  }
  std::string Showing() const {
    GameObject* content = hub->CurrentContent();
    return content ? content->name() : "";
  }
};

TEST_F(PoppingHub, OpensOnTheEntrysTabWithItsColoursAndWithoutCovering) {
  EXPECT_EQ(hub->loads, (std::vector<std::string>{"Fruits"}));
  EXPECT_EQ(Showing(), "Fruits");
  EXPECT_EQ(frame.upperPanelColour, (Color{0.4f, 0, 0, 1}));
  EXPECT_EQ(hub->_bgPanelImg->color(), (Color{0, 0.4f, 0, 1}));
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_NEAR(hub->_transitionPanel->localScale().x, 0.4f, 1e-4f);
  EXPECT_GE(TimeOf("++++++++++++++++++ Idhar aaya kya ++++++++++++++++++++++++"), 0);
}

TEST_F(PoppingHub, TheCurrentTabAgainDoesNothing) {
  tabs[1]->SetIsOn(true);
  // Calls the handler directly, as a toggle would. The load count stays at the one made on
  // opening, so neither call began a switch.
  hub->ChangeInstrument(tabs[1]->transform(), true);
  hub->ChangeInstrument(tabs[0]->transform(), false);  // a tab switching off changes nothing
  tw.Step();
  EXPECT_FALSE(hub->IsSwitching());
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_EQ(hub->loads.size(), 1u);
}

TEST_F(PoppingHub, ATabChangeBlocksTouchesUntilTheCircleHasShrunk) {
  tabs[0]->SetIsOn(true);
  EXPECT_TRUE(TouchesBlocked());
  tw.StepSeconds(0.45f);
  EXPECT_EQ(Showing(), "Fruits");  // still under the growing circle
  EXPECT_TRUE(TouchesBlocked());
  // At 0.6 s the circle has covered the old game and the swap is done, with the new tab's 0.2
  // shade arriving along with it; touches remain blocked until the circle has shrunk, by 1.1 s.
  tw.StepSeconds(0.15f);
  EXPECT_EQ(Showing(), "Animals");
  EXPECT_EQ(frame.upperPanelColour, (Color{0.2f, 0, 0, 1}));
  EXPECT_TRUE(TouchesBlocked());
  tw.StepSeconds(0.5f);
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_EQ(hub->prevObject, 0);
}

TEST_F(PoppingHub, ASubGameThatFailsToLoadReleasesTouchesAndKeepsTheOneOnShow) {
  tabs[2]->SetIsOn(true);
  tw.StepSeconds(1.5f);
  EXPECT_FALSE(TouchesBlocked());
  EXPECT_EQ(Showing(), "Fruits");
  // A failed load has to be undone in the tab row as well: the current tab and the toggle go back
  // to 1, and the panel keeps 0.4 instead of the third tab's 0.6.
  EXPECT_EQ(hub->CurrentTab(), 1);
  EXPECT_TRUE(tabs[1]->isOn());
  EXPECT_EQ(frame.upperPanelColour, (Color{0.4f, 0, 0, 1}));
  // And the hub still answers: another tab works.
  tabs[0]->SetIsOn(true);
  // This switch succeeds only if the failed one cleared its busy state; otherwise Fruits would
  // still be on show.
  tw.StepSeconds(1.5f);
  EXPECT_EQ(Showing(), "Animals");
  EXPECT_FALSE(TouchesBlocked());
}

}  // namespace
