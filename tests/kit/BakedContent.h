#pragma once
// A test world that loads the real baked assets: a null GPU device (so pictures become
// sprites with textures to hold), the render asset loaders, the build's manifest and,
// unless told otherwise, every scene and template of the app registered with the world.
#include <gtest/gtest.h>

#include "app/AppRunState.h"
#include "content/Boot.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullDevice.h"
#include "engine/testing/TestWorld.h"

namespace gametest {

inline void UseBakedContent(engine::testing::TestWorld& tw, bool registerContent = true) {
  engine::gpu::DeviceOptions options;
  options.backend = engine::gpu::Backend::Null;
  tw.world().GetSystem<engine::RenderSystem>().SetDevice(engine::gpu::NullDevice::Create(options));
  engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
  engine::RegisterRenderAssetLoaders(catalog);
  ASSERT_TRUE(catalog.LoadManifest(WENDRIX_ASSET_DIR));
  if (registerContent) content::RegisterContent(tw.world());
}

// A test of a family's real templates over the baked assets, with the app's run state
// reset around each case.
class BakedContentTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld tw;
  engine::AssetCatalog& catalog = engine::AssetCatalog::Current();

  void SetUp() override {
    AppRunState::Reset();
    UseBakedContent(tw);
  }
  void TearDown() override { AppRunState::Reset(); }
};

}  // namespace gametest
