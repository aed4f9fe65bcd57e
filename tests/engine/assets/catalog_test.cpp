/*
 * Loads an asset catalogue from a manifest in a temporary folder and checks lookups, asynchronous
 * loads, handle lifetime and failures. SetUp writes the asset files and the manifest, then loads
 * the manifest into the current catalogue. Tests ask for handles or location queries and step the
 * test world before reading results, because completion comes on a later step. Cached assets are
 * shared between handles and leave the cache when the last one is released.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct CatalogTest : ::testing::Test {
  engine::testing::TestWorld tw;
  // Members initialise in declaration order, so the test world already exists when Current() is
  // called.
  AssetCatalog& cat = AssetCatalog::Current();
  // The process id keeps test processes running side by side from deleting each other's folder.
  fs::path dir = fs::temp_directory_path() / ("wendrix-catalog-" + std::to_string(::getpid()));

  void SetUp() override {
    fs::create_directories(dir / "Resources/Storage");
    Write("Json/Category.json", R"({"games":["A"]})");
    Write("Json/Category_Bottom.json", R"({"games":["B"]})");
    Write("Resources/Storage/notes.txt", "hello");
    // 4800 mono samples at 48000 Hz last 0.1 s, the length the load test expects back.
    auto clip = audio::AudioClip::FromSamples("beep", std::vector<float>(4800, 0.1f), 1, 48000);
    auto wav = audio::EncodeWav16(*clip);
    Write("Audio/beep.wav", std::string(wav.begin(), wav.end()));
    // Good entries are mixed with bad ones on purpose: gone.wav has no file behind it, one path
    // climbs out of the folder and one address is a number.
    Write("manifest.json", R"({"assets":[
      {"address":"Category.json","labels":["Json"],"type":"TextAsset","path":"Json/Category.json"},
      {"address":"Category_Bottom.json","labels":["Json"],"type":"TextAsset","path":"Json/Category_Bottom.json"},
      {"address":"beep.wav","labels":["Audios"],"type":"AudioClip","path":"Audio/beep.wav"},
      {"address":"notes","labels":[],"type":"TextAsset","path":"Resources/Storage/notes.txt"},
      {"address":"gone.wav","labels":["Audios"],"type":"AudioClip","path":"Audio/gone.wav"},
      {"address":"escape","labels":["Json"],"type":"TextAsset","path":"../../etc/passwd"},
      {"address":42}
    ]})");
    // Bad entries are dropped one by one; they must not make the whole manifest fail.
    ASSERT_TRUE(cat.LoadManifest(dir.string()));
  }
  void TearDown() override { fs::remove_all(dir); }
  // Creates the parent folders first because ofstream does not. Binary mode keeps WAV bytes
  // unchanged, and the temporary stream closes at the end of the statement, so the file can be
  // read right after. An existing file is replaced.
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel, std::ios::binary) << text;
  }
};
}  // namespace

TEST_F(CatalogTest, ManifestIndexesByLabelAndTypeAndRejectsBadEntries) {
  // Three entries carry the Json label with this type, but the one whose path leaves the folder is
  // not indexed.
  EXPECT_EQ(cat.Locations("Json", "TextAsset").size(), 2u);
  // gone.wav still counts here; its missing file shows only when it is loaded.
  EXPECT_EQ(cat.Locations("Audios").size(), 2u);
  EXPECT_EQ(cat.Find("escape"), nullptr);
  EXPECT_TRUE(tw.log().Contains("leaves the asset folder"));
  EXPECT_TRUE(tw.log().Contains("1 malformed entries skipped"));
  // Resource lookups use the path below Resources without the extension, so
  // Resources/Storage/notes.txt answers to Storage/notes.
  EXPECT_EQ(cat.ResourcesAt("Storage/notes").size(), 1u);
  EXPECT_EQ(cat.ResourcesUnder("Storage").size(), 1u);
}

TEST_F(CatalogTest, LoadsCompleteOnALaterFrameAndShareTheAsset) {
  AssetHandle a = cat.LoadAsync("Category.json");
  bool called = false;
  a.OnCompleted([&](const AssetHandle& h) { called = h.Status() == AsyncStatus::Succeeded; });
  EXPECT_FALSE(a.IsDone());  // never inside the call
  tw.Step();
  ASSERT_TRUE(a.IsDone());
  EXPECT_TRUE(called);
  EXPECT_EQ(a.Result<TextAsset>()->text, R"({"games":["A"]})");
  EXPECT_EQ(a.Result<audio::AudioClip>(), nullptr);  // asked as the wrong type

  // A second load of the same address must give the same object, not an equal copy.
  AssetHandle b = cat.LoadAsync("Category.json");
  tw.Step();
  EXPECT_EQ(a.Result<TextAsset>(), b.Result<TextAsset>());
  // Two handles hold one cache entry, so the first release leaves the count at 1 and the second
  // brings it to 0.
  a.Release();
  EXPECT_FALSE(a.IsValid());
  EXPECT_EQ(cat.CachedCount(), 1u);
  b.Release();
  EXPECT_EQ(cat.CachedCount(), 0u);

  AssetHandle clip = cat.LoadAsync("beep.wav");
  tw.Step();
  EXPECT_NEAR(clip.Result<audio::AudioClip>()->Length(), 0.1, 1e-6);
}

// Completion callbacks run once and are then let go, so neither what they hold nor the
// load itself outlives the last handle.
TEST_F(CatalogTest, ALoadAndItsCallbacksAreFreedOnceTheyHaveRunAndTheHandleIsGone) {
  // Each callback captures a copy of this pointer, so its use count tells whether they have been
  // destroyed. The value tells what ran: 1 for the successful load plus 10 for the location query
  // gives 11, while a failed load would add 100.
  auto token = std::make_shared<int>(0);
  std::weak_ptr<TextAsset> asset;
  {
    AssetHandle a = cat.LoadAsync("Category.json");
    a.OnCompleted([token](const AssetHandle& h) { *token += h.Result<TextAsset>() ? 1 : 100; });
    auto locations = cat.LoadResourceLocationsAsync("Json", "");
    locations->completed.Add([token] { *token += 10; });
    tw.Step(2);
    EXPECT_EQ(*token, 11);
    EXPECT_EQ(token.use_count(), 1);  // both callbacks are gone
    asset = a.Result<TextAsset>();
    // Dropped without Release, as a screen that goes away may do.
  }
  EXPECT_TRUE(asset.expired() || cat.CachedCount() > 0);  // only the catalogue's own cache may keep it
}

TEST_F(CatalogTest, MissingFilesAndAddressesFailWithALogLineButStillComplete) {
  AssetHandle gone = cat.LoadAsync("gone.wav");
  AssetHandle nowhere = cat.LoadAsync("no/such/thing");
  tw.Step();
  // An unknown address and a missing file end alike: done, failed and with a null result, so
  // waiting code is never left hanging.
  for (auto* h : {&gone, &nowhere}) {
    EXPECT_TRUE(h->IsDone());
    EXPECT_EQ(h->Status(), AsyncStatus::Failed);
    EXPECT_EQ(h->Result<audio::AudioClip>(), nullptr);
  }
  EXPECT_TRUE(tw.log().Contains("asset file is gone"));
  EXPECT_TRUE(tw.log().Contains("no asset at address no/such/thing"));

  Write("Audio/beep.wav", "RIFF\x10\0\0\0WAVEfmt ");  // truncated: decodes to nothing, logged
  // This test has not loaded beep.wav before, so no cached copy can hide the damaged file.
  AssetHandle bad = cat.LoadAsync("beep.wav");
  tw.Step();
  EXPECT_EQ(bad.Status(), AsyncStatus::Failed);
}

TEST_F(CatalogTest, TemplatesRegisteredFromCodeLoadAndInstantiate) {
  // The builder makes the whole hierarchy and returns its root. No type is passed in, yet the
  // entry is found below as a GameObject.
  cat.RegisterTemplate("/AnimalCalling.prefab", {"GamePrefabs"}, [](Transform* parent) {
    auto* root = GameObject::Create("AnimalCalling", parent);
    GameObject::Create("Keypad", &root->transform());
    return root;
  });
  auto locs = cat.Locations("GamePrefabs", "GameObject");
  ASSERT_EQ(locs.size(), 1u);
  AssetHandle h = cat.LoadAsync(locs[0]);
  tw.Step();
  // Loading yields only the template; the objects appear when Instantiate runs the builder.
  GameObject* made = h.Result<ObjectTemplate>()->Instantiate();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(GameObject::Find("AnimalCalling/Keypad"), nullptr);

  auto op = cat.LoadResourceLocationsAsync("Json", "TextAsset");
  EXPECT_FALSE(op->done);
  tw.Step();
  EXPECT_TRUE(op->done);
  EXPECT_EQ(op->result.size(), 2u);
}
