#pragma once
// The game test kit with the real plugin object (facade, touch blocker, curtain, common
// sounds) over the baked assets, for tests of games and hubs that load templates through
// the facade or block touches. Content tests only (it builds the plugin's template).
#include "content/templates/plugin/PluginObject.h"
#include "engine/assets/AssetCatalog.h"
#include "app/plugin/PluginManager.h"
#include "tests/kit/GameTest.h"

namespace gametest {

class PluginGameTest : public GameTest {
 protected:
  VedeZerEdodoz::PluginManager* facade = nullptr;

  void SetUp() override {
    GameTest::SetUp();
    engine::AssetCatalog::Current().LoadManifest(WENDRIX_ASSET_DIR);
    BeforePlugin(engine::AssetCatalog::Current());
    facade = tw.world().Instantiate(content::templates::BuildPluginObject, nullptr)
                 ->GetComponent<VedeZerEdodoz::PluginManager>();
    tw.Step(10);  // the handlers start and the curtain's boot pass runs
  }

  std::filesystem::path AssetFolder() const override { return WENDRIX_ASSET_DIR; }

  // Templates a test loads by name go in here: the plugin's loader indexes what the
  // catalogue holds when it starts.
  virtual void BeforePlugin(engine::AssetCatalog& catalog) {}

  bool TouchesBlocked() const { return facade && facade->IsTouchBlockEnabled(); }
};

}  // namespace gametest
