// The spinner game as its template builds it: choosing spinners and themes.
#include <gtest/gtest.h>

#include "app/games/fidget/Fidget_Spinner_Movement.h"
#include "app/games/fidget/FidgetSpinnerManager.h"
#include "app/games/fidget/OutlinedSpriteRenderer.h"
#include "app/plugin/PluginManager.h"
#include "content/games/fidget/FidgetGames.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/plugin/PluginObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/AppFolders.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "tests/kit/BakedContent.h"
#include "tests/kit/PluginGameTest.h"

namespace {

using VedeZerEdodoz::PluginManager;

// Starts each case with a spinner built from the registered prefab and one frame stepped, with its
// manager and the movement component of the spinner in play at hand.
class FidgetSpinnerGame : public gametest::PluginGameTest {
 protected:
  FidgetSpinnerManager* manager = nullptr;
  Fidget_Spinner_Movement* movement = nullptr;

  // Pictures become sprites only with a device to hold their textures.
  void BeforePlugin(engine::AssetCatalog&) override { gametest::UseBakedContent(tw, false); }
  // The base runs first, so that the templates go into the catalog it leaves current, and they
  // must be registered before the prefab can be loaded by address. The spinner is asked for only
  // after a step. A failed assert here keeps the case's body from running on null pointers.
  void SetUp() override {
    PluginGameTest::SetUp();
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    content::templates::RegisterGameTemplates(catalog);
    auto found = catalog.LoadNow<engine::ObjectTemplate>("/FidgetSpinner.prefab");
    ASSERT_TRUE(found);
    manager = Build(found->build)->GetComponent<FidgetSpinnerManager>();
    tw.Step();
    ASSERT_TRUE(manager->spinnerInstance());
    movement = manager->spinnerInstance()->GetComponent<Fidget_Spinner_Movement>();
  }
  bool Blocked() const { return PluginManager::Instance()->IsTouchBlockEnabled(); }
};

TEST_F(FidgetSpinnerGame, ChoosingTheCurrentSpinnerDoesNothing) {
  EXPECT_TRUE(tw.log().Contains("Instantiation"));
  // Sets the spinner turning, so that the case can tell a choice that does nothing from one that
  // resets: runSpinner must still hold at the end.
  movement->Swipe({-1, 2}, {1, 2});
  manager->ChangeTheSpinner(0);
  EXPECT_FALSE(manager->IsChanging());
  EXPECT_FALSE(Blocked());
  tw.Step();
  EXPECT_TRUE(movement->runSpinner);
}

TEST_F(FidgetSpinnerGame, ChoosingAnotherStopsTheSpinResetsItAndShowsTheNewThemeHighlighted) {
  movement->Swipe({-1, 2}, {1, 2});
  // Thirty frames of turning give the spinner an angle to lose; without them the zero angle
  // checked below would prove nothing.
  tw.Step(30);
  manager->ChangeTheSpinner(2);
  EXPECT_TRUE(Blocked());
  // Catches the panel about half a second in, grown to roughly 60. The next wait brings the total
  // to 1.12 s, by when it is back at 1 and touches are free again.
  tw.StepSeconds(0.52f);
  EXPECT_NEAR(manager->_transitionPanel->localScale().x, 60, 2);
  tw.StepSeconds(0.6f);
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(manager->_transitionPanel->localScale().x, 1, 1e-3);
  EXPECT_FALSE(movement->runSpinner);
  EXPECT_NEAR(manager->spinnerInstance()->transform().eulerAngles().z, 0, 1e-3);
  EXPECT_EQ(Fidget_Spinner_Movement::spinnerNo, 2);
  auto* look = manager->spinnerInstance()->GetComponent<OutlinedSpriteRenderer>();
  EXPECT_EQ(look->sprite(), manager->allSprites[2]);
  // Drawn through the new spinner's outline: another's would cut off lobes it lacks.
  const std::vector<engine::Vec2> corners = look->LocalOutline();
  const engine::Vec2 size = manager->allSprites[2]->WorldSize();
  // Must stop the case on a mismatch, as the loop indexes both lists by the same k.
  ASSERT_EQ(corners.size(), manager->allOutlines[2].size());
  // A fraction of 0.25 on a sprite 4 units wide lands at x = 1. No pivot offset is added, so this
  // holds for a sprite with its pivot in the middle.
  for (size_t k = 0; k < corners.size(); ++k)
    EXPECT_NEAR(corners[k].x, manager->allOutlines[2][k].x * size.x, 1e-4) << "corner " << k;
  EXPECT_EQ(manager->background->sprite(), manager->_backgroundData[2]._backgroundImage);
  EXPECT_EQ(frame.upperPanel, manager->_backgroundData[2]._notificationPanelBackground);
  EXPECT_EQ(manager->transitionpanelImg->color(), manager->_transitionPanelColor[2]);
  // A null highlighter would match a button 2 that has no sprite at all.
  ASSERT_TRUE(manager->highlighter);
  for (size_t i = 0; i < manager->_iconBackground.size(); ++i)
    EXPECT_EQ(manager->_iconBackground[i]->sprite(),
              i == 2 ? manager->highlighter : manager->_backgroundData[2]._buttonSelectionBackground)
        << "button " << i;
  EXPECT_EQ(manager->selected(), 2);
}

TEST_F(FidgetSpinnerGame, TheSpinnerGoesWithTheGame) {
  // A Ref can be asked whether its object still lives; a bare pointer would be left dangling by
  // the destruction.
  engine::Ref<engine::GameObject> spinner = manager->spinnerInstance();
  engine::Destroy(&manager->gameObject());
  tw.Step(2);
  EXPECT_FALSE(spinner);
}

}  // namespace
