// The glow hub: each entry opens it on its own tab, and the tabs switch games behind the
// growing circle.
#include <cmath>
#include <string>

#include "app/games/glow/GlowGamesCameraHandler.h"
#include "app/games/glow/GlowSelectionHandler.h"
#include "content/games/glow/GlowArtList.h"
#include "content/games/glow/templates/GlowHubTemplate.h"
#include "engine/render/Camera.h"
#include "engine/ui/Toggle.h"
#include "tests/content/glow/GlowFixture.h"

namespace glowtest {
namespace {

using content::templates::glow::BuildGlowHub;
namespace names = content::games::glow;

class GlowHub : public GlowTest {
 protected:
  GlowSelectionHandler* hub = nullptr;

  // Builds the hub with the given tab as its entry, then runs two frames; the tests expect that
  // tab's game to be in place by then. Each call sets hub anew, and the old pointer must not be
  // used once its object is destroyed.
  void Open(int tab) {
    engine::GameObject* root = Build([tab](engine::Transform* p) { return BuildGlowHub(p, tab); });
    hub = root->GetComponent<GlowSelectionHandler>();
    tw.Step(2);
  }
  // Gives an empty name when no game is on show, so a comparison fails cleanly instead of reading
  // through null.
  std::string Shown() const {
    engine::GameObject* game = hub->CurrentContent();
    return game ? game->name() : "";
  }
  // Finds a tab by its object's name, which is the name of the game it opens. Gives null when no
  // tab matches, and the callers use the result without checking it.
  engine::Toggle* Tab(const std::string& name) const {
    for (engine::Transform* tab : hub->_contentRect->children())
      if (tab->gameObject().name() == name) return tab->gameObject().GetComponent<engine::Toggle>();
    return nullptr;
  }
  // Adds up the differences of all four channels, which leaves room for rounding after a colour
  // fade: 0.00002 off in each channel sums to 0.00008 and passes, 0.00003 in each sums to 0.00012
  // and fails.
  static bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 1e-4f;
  }
  bool Blocked() const { return facade->IsTouchBlockEnabled(); }
};

TEST_F(GlowHub, EachEntryOpensOnItsOwnTabInItsColour) {
  struct Case {
    int tab;
    const char* game;
  };
  for (const Case& c : {Case{0, names::kGlowColoringGame}, Case{1, names::kMirrorColoringGame},
                        Case{2, names::kMandalaArtGame}}) {
    SCOPED_TRACE(c.game);
    Open(c.tab);
    EXPECT_EQ(Shown(), c.game);
    EXPECT_EQ(hub->CurrentSelectedToggleIndex(), c.tab);
    EXPECT_TRUE(Tab(c.game)->isOn());
    EXPECT_EQ(frame.upperPanelColour, hub->_panelColors[c.tab]);
    EXPECT_EQ(hub->_selectionPanelImg->color(), hub->_panelColors[c.tab]);
    EXPECT_EQ(frame.upperPanel, hub->_notifiacationSprite);
    // A hub that has just opened has run no switch, so its circle has no size at all.
    EXPECT_EQ(hub->_transitionPanel->localScale().x, 0);
    // The hub goes before the next case builds its own, so lookups and the frame's colours cannot
    // come from the earlier one.
    engine::DestroyImmediate(&hub->gameObject());
    tw.Step();
  }
}

TEST_F(GlowHub, ATabSwitchesGamesBehindTheCircleWithTouchesBlocked) {
  Open(0);
  // Held as a Ref because it turns false once the object is destroyed, which the check after the
  // switch relies on.
  engine::Ref<engine::GameObject> first = hub->CurrentContent();
  Tab(names::kMirrorColoringGame)->SetIsOn(true);
  tw.Step();
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(hub->prevObject, 1);  // at once, before the circle has grown
  EXPECT_EQ(hub->_transitionPanel->position().x, Tab(names::kMirrorColoringGame)->transform().position().x);
  tw.StepSeconds(0.45f);
  EXPECT_EQ(Shown(), names::kGlowColoringGame);  // still growing
  ASSERT_TRUE(StepUntil([&] { return Shown() == names::kMirrorColoringGame; }, 1));
  // The swap must happen while the circle is large enough to hide it.
  EXPECT_GT(hub->_transitionPanel->localScale().x, 20);
  EXPECT_EQ(frame.upperPanelColour, hub->_panelColors[1]);
  ASSERT_TRUE(StepUntil([&] { return !Blocked(); }, 2));
  // After a switch the circle shrinks to its resting size, not back to the zero it had on opening.
  EXPECT_NEAR(hub->_transitionPanel->localScale().x, hub->restScale, 1e-4f);
  EXPECT_TRUE(Near(hub->_selectionPanelImg->color(), hub->_panelColors[1]));
  EXPECT_FALSE(first);  // the old game is gone

  // Back to the first game: it is loaded afresh.
  Tab(names::kGlowColoringGame)->SetIsOn(true);
  // Both conditions are needed, since the new game is on show before touches are given back.
  ASSERT_TRUE(StepUntil([&] { return Shown() == names::kGlowColoringGame && !Blocked(); }, 3));
  EXPECT_EQ(hub->CurrentSelectedToggleIndex(), 0);
}

TEST_F(GlowHub, AGameThatFailsToLoadKeepsTheOneOnShowAndFreesTouches) {
  Open(0);
  engine::GameObject* shown = hub->CurrentContent();
  engine::Toggle* mandala = Tab(names::kMandalaArtGame);
  // The hub loads a game by its tab's object name, so renaming the tab makes the load fail. The
  // toggle is fetched first because Tab would no longer find it under the old name.
  mandala->gameObject().SetName("NoSuchGlowGame");
  mandala->SetIsOn(true);
  // Waits for the switch to begin before waiting for its end; otherwise the second wait could
  // succeed before anything had been tried.
  ASSERT_TRUE(StepUntil([&] { return hub->IsSwitching(); }, 0.1));
  ASSERT_TRUE(StepUntil([&] { return !hub->IsSwitching(); }, 3));
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(hub->CurrentContent(), shown);
  EXPECT_EQ(hub->CurrentSelectedToggleIndex(), 0);
  // prevObject moves to the new tab as soon as a switch starts, so a failed load has to put it
  // back.
  EXPECT_EQ(hub->prevObject, 0);
  EXPECT_TRUE(Tab(names::kGlowColoringGame)->isOn());
  EXPECT_FALSE(mandala->isOn());
  EXPECT_EQ(frame.upperPanelColour, hub->_panelColors[0]);
  EXPECT_GE(TimeOf("could not load NoSuchGlowGame"), 0);
}

TEST_F(GlowHub, TheMainCameraJoinsTheGlowStackOnlyWhileAGameIsOnScreen) {
  Open(2);
  auto* glowCamera = engine::GameObject::Find("PostProcessingCamera")->GetComponent<engine::Camera>();
  EXPECT_EQ(camera->renderType, engine::CameraRenderType::Overlay);
  ASSERT_EQ(glowCamera->cameraStack.size(), 1u);
  EXPECT_EQ(glowCamera->cameraStack[0].Get(), camera);
  EXPECT_TRUE(glowCamera->bloomEnabled);
  EXPECT_EQ(glowCamera->cullingMask, 0);  // it draws nothing twice
  engine::DestroyImmediate(&hub->gameObject());
  EXPECT_EQ(camera->renderType, engine::CameraRenderType::Base);

  // The same set-up on its own, for a glow game without a drawing handler.
  auto* go = engine::GameObject::Create("GlowCameraOnly");
  auto* own = go->AddComponent<engine::Camera>();
  auto* setup = go->AddComponent<GlowGamesCameraHandler>();
  setup->_postProcessingCamera = own;
  go->transform().SetPosition({0, 2, -10});
  tw.Step();
  EXPECT_EQ(camera->renderType, engine::CameraRenderType::Overlay);
  // The main camera was set up at height 0, so 2 shows that it took over the height of the
  // handler's object.
  EXPECT_FLOAT_EQ(camera->transform().position().y, 2);
  ASSERT_EQ(own->cameraStack.size(), 1u);
  engine::DestroyImmediate(go);
  EXPECT_EQ(camera->renderType, engine::CameraRenderType::Base);
}

}  // namespace
}  // namespace glowtest
