/*
 * Checks two loaders that find assets by part of their address within a label's index. Both build
 * that index over several frames, so a test creates or initialises the loader, steps the world,
 * asks for an asset and steps again before reading the result. The fixture fills the current
 * catalogue with three text files and one template. The plugin loader hands back asset handles;
 * the helper uses callbacks and wait objects, and releases what was not marked to be kept when a
 * scene unloads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/plugin/AddressableAssetHandler.h"
#include "app/util/addressables/AddressablesHelper.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;
using Kavu::AddressablesHelper::AddressablesHelper;
using VedeZerEdodoz::AddressableAssetHandler;

namespace {
struct Material {};  // a type no label indexes

struct AssetLoaders : ::testing::Test {
  engine::testing::TestWorld tw;
  // Taken after tw is constructed, as members are initialised in order of declaration.
  AssetCatalog& cat = AssetCatalog::Current();
  fs::path dir = fs::temp_directory_path() / ("wendrix-loaders-" + std::to_string(::getpid()));

  void SetUp() override {
    VedeZerEdodoz::Log::SetSwitch([] { return true; });
    fs::create_directories(dir);
    // The order matters: "Category.json" is also part of the second address, and the first match
    // must win.
    Text("Json/Category.json", "first");
    Text("Json/Category.json.old", "second");
    Text("Json/Jelly.json", "jelly");
    cat.RegisterTemplate("/Balloons.prefab", {"GamePrefabs"}, [](Transform* p) { return GameObject::Create("B", p); });
  }
  void TearDown() override {
    VedeZerEdodoz::Log::SetSwitch(nullptr);
    fs::remove_all(dir);
  }
  // Only the last part of the address names the file on disk, so two addresses must not share it.
  // The stream is a temporary and closes at the end of its statement, so the file is complete
  // before it is added.
  void Text(const std::string& address, const std::string& body) {
    fs::path file = dir / fs::path(address).filename();
    std::ofstream(file) << body;
    cat.Add({address, {"Json"}, "TextAsset", file.string(), ""});
  }
  const AddressableAssetHandler::LabelTable labels{{"Json", "TextAsset"}, {"GamePrefabs", "GameObject"}};
};
}  // namespace

using VedeZerEdodoz::AddressableAssetHandler;

TEST_F(AssetLoaders, PluginLoaderTakesTheFirstAddressContainingTheName) {
  AddressableAssetHandler handler(labels);
  tw.Step(3);  // one label per frame
  AssetHandle h = handler.Load<TextAsset>("Category.json");
  ASSERT_TRUE(h.IsValid());
  tw.Step();
  EXPECT_EQ(h.Result<TextAsset>()->text, "first");
  EXPECT_TRUE(tw.log().Contains("Plugin Manager: Loading asset: Json/Category.json"));

  AssetHandle none = handler.Load<TextAsset>("Nothing");
  EXPECT_FALSE(none.IsValid());
  EXPECT_TRUE(tw.log().Contains("Plugin Manager: No asset found: Nothing"));

  // Matches are collected per name without removing duplicates: "Jelly" finds 1 file and "json"
  // finds all 3, which makes 4.
  AssetHandle all = handler.Load<TextAsset>(std::vector<std::string>{"Jelly", "json"});
  tw.Step();
  EXPECT_EQ(all.Results<TextAsset>().size(), 4u);  // Jelly.json matches both names
}

TEST_F(AssetLoaders, PluginLoaderRefusesATypeWithoutALabelAndTypesNotYetIndexed) {
  AddressableAssetHandler handler(labels);
  // Asking too early gives an invalid handle; the request is not held back until the index is
  // ready.
  EXPECT_FALSE(handler.Load<TextAsset>("Category").IsValid());  // nothing indexed yet
  tw.Step(3);
  EXPECT_FALSE(handler.Load<Material>("Glow").IsValid());
  EXPECT_TRUE(tw.log().Contains("Plugin Manager: No label found: Material"));
  VedeZerEdodoz::Log::SetSwitch([] { return false; });
  handler.Load<Material>("Glow");
  EXPECT_EQ(tw.log().Count("No label found"), 2);  // the earlier one only: the switch is off
}

TEST_F(AssetLoaders, HelperWaitsForItsIndexAndReleasesAtTheNextSceneUnload) {
  SceneManager::Register(3, "GameScreen", [](Scene&) {});
  // No asset carries the Audios label; it must be logged and must not keep the initialisation from
  // finishing.
  AddressablesHelper::Init({{"Json", "TextAsset"}, {"GamePrefabs", "GameObject"}, {"Audios", "AudioClip"}});
  EXPECT_EQ(AddressablesHelper::LoadAsset<TextAsset>("Jelly", nullptr, false), nullptr);
  EXPECT_TRUE(tw.log().Contains("not initialized yet"));
  tw.Step(4);
  EXPECT_FALSE(AddressablesHelper::WaitForInit()->keepWaiting());
  EXPECT_TRUE(tw.log().Contains("No resource locations found for Audios"));

  std::shared_ptr<ObjectTemplate> got;
  auto wait = AddressablesHelper::LoadAsset<ObjectTemplate>(
      "Balloons", [&](std::shared_ptr<ObjectTemplate> t) { got = t; }, false);
  ASSERT_NE(wait, nullptr);
  // The asset arrives with the next step, so the wait object is still waiting and the callback has
  // not run yet.
  EXPECT_TRUE(wait->keepWaiting());
  tw.Step();
  EXPECT_FALSE(wait->keepWaiting());
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(cat.CachedCount(), 1u);

  bool kept = false;
  // The last argument, true, keeps the asset beyond the scene; the template above was loaded with
  // false.
  AddressablesHelper::LoadAsset<TextAsset>("Category", [&](std::shared_ptr<TextAsset> t) { kept = t != nullptr; }, true);
  tw.Step();
  EXPECT_TRUE(kept);
  SceneManager::LoadSceneAsync(3);
  tw.Step();
  EXPECT_EQ(cat.CachedCount(), 1u);  // the template went with the scene; the kept text stays
  EXPECT_EQ(AddressablesHelper::LoadAsset<TextAsset>("Missing", nullptr, false), nullptr);
  EXPECT_TRUE(tw.log().Contains("No asset found matching: Missing"));
  EXPECT_EQ(AddressablesHelper::LoadAsset<Material>("x", nullptr, false), nullptr);
  EXPECT_TRUE(tw.log().Contains("No asset found of type: Material"));
}
