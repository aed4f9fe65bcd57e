// The selection list against the registry: every tile of both category documents opens a
// game template that is really there and really builds, each game is listed once, and the
// games still to be built are named here, so the list can never silently open an empty
// frame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/AppRunState.h"
#include "app/shell/CategoryButtons.h"
#include "content/Boot.h"
#include "content/data/AllGames.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace {

// Games on the list whose templates are still being built. Remove a name when its game
// lands; the test fails if a listed game already has a template.
const std::set<std::string> kNotYetBuilt = {};

class GameList : public ::testing::Test {
 protected:
  engine::testing::TestWorld tw;
  engine::AssetCatalog& catalog = engine::AssetCatalog::Current();

  void SetUp() override {
    AppRunState::Reset();
    ASSERT_TRUE(catalog.LoadManifest(WENDRIX_ASSET_DIR));
    content::RegisterContent(tw.world());
  }
  void TearDown() override { AppRunState::Reset(); }

  std::vector<std::string> Entries(const std::string& document) {
    auto doc = catalog.LoadNow<engine::TextAsset>(document);
    EXPECT_TRUE(doc) << document;
    std::vector<std::string> names;
    if (doc)
      for (const auto& entry : CategoryButtons::FromJson(doc->text).categoryButtons)
        if (entry.categoryName.find("CrossPromotion_") == std::string::npos) names.push_back(entry.categoryName);
    return names;
  }
  bool Registered(const std::string& game) {
    std::string address = "/";
    address += game;
    address += ".prefab";
    const engine::AssetLocation* found = catalog.Find(address);
    return found && found->type == "GameObject";
  }
};

TEST_F(GameList, EveryEntryOfBothDocumentsOpensARegisteredTemplateOrIsStillBeingBuilt) {
  std::vector<std::string> pending;
  for (const char* document : {"Category.json", "Category_Bottom.json"}) {
    auto names = Entries(document);
    EXPECT_FALSE(names.empty()) << document;
    for (const auto& name : names) {
      bool waiting = kNotYetBuilt.count(name) > 0;
      if (waiting) {
        EXPECT_FALSE(Registered(name)) << name << " has landed: take it off kNotYetBuilt";
        pending.push_back(name);
      } else {
        EXPECT_TRUE(Registered(name)) << document << " lists " << name << ", which has no template";
      }
    }
  }
  if (!pending.empty()) {
    std::string list;
    for (const auto& name : pending) list += " " + name;
    std::printf("Games on the list still being built:%s\n", list.c_str());
  }
}

TEST_F(GameList, EachGameIsListedOnceAndEveryDeclaredGameIsOnTheList) {
  auto names = Entries("Category.json");
  std::set<std::string> seen;
  for (const auto& name : names) EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
  for (const auto& game : content::data::AllGames()) EXPECT_TRUE(seen.count(game.name)) << game.name;
  for (const auto& name : Entries("Category_Bottom.json"))
    EXPECT_TRUE(seen.count(name)) << name << " is in the dock but not in the list";
}

TEST_F(GameList, EveryRegisteredGameBuildsARealGame) {
  for (const auto& game : content::data::AllGames()) {
    if (!Registered(game.name)) continue;
    auto handle = catalog.LoadAsync(content::data::TemplateAddress(game));
    tw.Step(2);
    auto found = handle.Result<engine::ObjectTemplate>();
    ASSERT_TRUE(found && found->build) << game.name;
    engine::GameObject* root = found->Instantiate(nullptr);
    ASSERT_NE(root, nullptr) << game.name;
    tw.Step(3);
    // An empty frame is a root with nothing on it; a game has its components and parts.
    EXPECT_GT(root->transform().childCount(), 0) << game.name << " builds an empty object";
    engine::Destroy(root);
    tw.Step();
    handle.Release();
  }
}

}  // namespace
