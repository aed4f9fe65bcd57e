/*
 * Checks file storage under the app's data folder: writing, reading with a default, naming new
 * files, erasing, refusing names that lead outside, and surviving a failed write. Each test gets
 * its own folder tree, installed as the app's folders before storage is first used. Names passed
 * to the storage are relative to a Storage folder, and the tests look at the real disk to confirm
 * where the bytes went. Reads come in two forms, an immediate one and an operation that must be
 * started on a component.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/util/storage/StorageManager.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/FakeHttpClient.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

using Library::Extensions::StorageManager;
namespace fs = std::filesystem;

namespace {
struct StorageTest : ::testing::Test {
  // The process id keeps test processes running side by side out of each other's files.
  fs::path root = fs::temp_directory_path() / ("wendrix-storage-" + std::to_string(::getpid()));
  engine::testing::TestWorld tw;
  struct Host : engine::Component {};
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();

  // The folders go in before the prefs are reopened and the locations reset, so that neither
  // carries on with what an earlier test left.
  void SetUp() override {
    fs::remove_all(root);
    auto folders = std::make_unique<engine::platform::AppFolders>((root / "assets").string());
    folders->SetPersistentDataPath(root / "data");
    engine::platform::Services::Install(std::move(folders));
    engine::PlayerPrefs::Reopen();
    StorageManager::ResetLocations();
  }
  // The tree is removed last, after the services, locations and prefs have let go of it.
  void TearDown() override {
    engine::platform::Services::Reset();
    StorageManager::ResetLocations();
    engine::PlayerPrefs::Reopen();
    fs::remove_all(root);
  }
};
}  // namespace

TEST_F(StorageTest, WritesReadsAndCreatesNestedFolders) {
  StorageManager::Write("MoreApps/icons/a.txt", "hello");
  EXPECT_TRUE(fs::exists(root / "data/Storage/MoreApps/icons/a.txt"));
  EXPECT_EQ(StorageManager::ReadNow("MoreApps/icons/a.txt", "dflt"), "hello");
  EXPECT_EQ(StorageManager::ReadNow("missing.txt", "dflt"), "dflt");
  StorageManager::Write("b.bin", std::vector<std::uint8_t>{1, 2, 3});
  EXPECT_EQ(*StorageManager::ReadBytesNow("b.bin"), (std::vector<std::uint8_t>{1, 2, 3}));
  // Bytes have no default to fall back on, so a missing file gives an empty optional instead.
  EXPECT_FALSE(StorageManager::ReadBytesNow("nope.bin").has_value());
  EXPECT_TRUE(StorageManager::GetFullPath("b.bin").has_value());
  EXPECT_FALSE(StorageManager::GetFullPath("nope.bin").has_value());
  EXPECT_TRUE(tw.log().Contains("nope.bin Doesn't exist"));
}

TEST_F(StorageTest, NewFileNamesCountUpAcrossRunsAndSkipExistingFiles) {
  EXPECT_EQ(StorageManager::GetNewFileName("pic", ".png"), "pic1.png");
  // The last number used is kept in the prefs. pic1.png is never written here, so only this
  // counter stops the name from being handed out twice.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("lastGeneratedIndex"), 1);
  StorageManager::Write("pic2.png", "x");
  // Number 2 is next, but its file already exists, so the count moves on to 3.
  EXPECT_EQ(StorageManager::GetNewFileName("pic", ".png"), "pic3.png");
  engine::PlayerPrefs::Reopen();  // a later run
  EXPECT_EQ(StorageManager::GetNewFileName("pic", ".png"), "pic4.png");
}

TEST_F(StorageTest, EmptinessEraseAndDelete) {
  StorageManager::Write("one.txt", "1");
  EXPECT_TRUE(StorageManager::IsStorageEmpty());  // one file still counts as empty
  StorageManager::Write("two.txt", "2");
  EXPECT_FALSE(StorageManager::IsStorageEmpty());
  EXPECT_TRUE(StorageManager::Delete("one.txt"));
  // The file is already gone, so a second delete reports false.
  EXPECT_FALSE(StorageManager::Delete("one.txt"));
  StorageManager::EraseEverything();
  EXPECT_FALSE(StorageManager::IsFileExist("two.txt"));
}

TEST_F(StorageTest, NamesThatClimbOutOfTheAppFoldersAreRefused) {
  fs::create_directories(root / "outside");
  std::ofstream(root / "outside/secret.txt") << "keep";
  // Two steps up from data/Storage reach the test root, where the outside folder lies. The second
  // name hides the climb behind a folder that is entered and left again.
  for (const char* name : {"../../outside/secret.txt", "a/../../../outside/secret.txt"}) {
    StorageManager::Write(name, "overwritten");
    EXPECT_EQ(StorageManager::ReadNow(name, "dflt"), "dflt");
    EXPECT_FALSE(StorageManager::Delete(name));
  }
  // An absolute path must be refused like a climbing one.
  EXPECT_FALSE(StorageManager::Delete((root / "outside/secret.txt").string()));
  std::ifstream in(root / "outside/secret.txt");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "keep");
  EXPECT_TRUE(tw.log().Contains("refused"));
}

TEST_F(StorageTest, DelayedReadFallsBackToTheShippedCopyAndRunsItsAction) {
  fs::create_directories(root / "assets/StreamingAssets/Storage");
  std::ofstream(root / "assets/StreamingAssets/Storage/shipped.json") << "{\"v\":1}";
  std::string got;
  // Read only prepares the operation; nothing is fetched until Start gives it a component to run
  // on.
  auto op = StorageManager::Read("shipped.json", "dflt")->OnComplete([&](const std::string& t) { got = t; });
  op->Start(host);
  // The file is absent from the data folder, so the shipped copy is used, and that completes
  // within Start without a frame.
  EXPECT_TRUE(op->isComplete);
  EXPECT_EQ(got, "{\"v\":1}");

  auto never = StorageManager::Read("nowhere.json", "dflt")->OnComplete([&](const std::string&) { got = "ran"; });
  never->Start(host);
  tw.Step(3);
  EXPECT_FALSE(never->isComplete);  // a missing plain file never completes
  EXPECT_EQ(got, "{\"v\":1}");
}

TEST_F(StorageTest, AFullDiskLeavesTheOldFileWholeAndSaysSo) {
  ASSERT_TRUE(StorageManager::Write("MoreApps/catalogue.json", std::string("{\"old\": true}")));
  // A file-size limit stops the write part-way, as a full disk would (even for root).
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so the process may raise it again afterwards. Each write below
  // asks for 8192 bytes and so cannot finish.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Results are kept and checked only after the limit is lifted, so that the checks do not run
  // under it.
  bool written = StorageManager::Write("MoreApps/catalogue.json", std::string(8192, 'x'));
  bool fresh = StorageManager::Write("MoreApps/new.json", std::string(8192, 'y'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_FALSE(fresh);
  // The old text must survive whole, neither cut short nor mixed with the new bytes.
  EXPECT_EQ(StorageManager::ReadNow("MoreApps/catalogue.json", ""), "{\"old\": true}");
  EXPECT_FALSE(fs::exists(root / "data/Storage/MoreApps/new.json"));  // no empty file left behind
  EXPECT_TRUE(tw.log().Contains("StorageManager: writing"));
}
