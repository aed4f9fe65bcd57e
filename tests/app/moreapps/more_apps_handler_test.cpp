// The catalogue against a real HTTP server: first download, the cache while the version
// note is unchanged, a note that differs by a line break, invalid catalogues, failing
// icons, shared icon names and hostile ones.
#include <zlib.h>

#include <gtest/gtest.h>

#include "MoreAppsFixture.h"

using namespace moreapps_test;
using State = MoreAppsHandler::State;

// Plays two launches against one server. The first must fetch, resize and store everything; the
// second must reach the same result without asking for the catalogue or an icon again. The request
// counts live in the server, which outlasts NewRun(), so a count of 1 after the second start
// proves that nothing was fetched twice.
TEST_F(MoreAppsFixture, DownloadsOnceThenUsesTheCacheWhileTheNoteIsUnchanged) {
  ServeNote("2024.1");
  ServeCatalog(Catalog({server.Url("icons/tossip.png"), server.Url("icons/fennick.png")}));
  server.Serve("icons/tossip.png", Png(64, 64));
  // Wider than tall and larger than the stored size, while the other icon is smaller: both must
  // come out as 256 x 256, so the aspect ratio is not kept.
  server.Serve("icons/fennick.png", Png(1024, 600, {10, 200, 30, 255}));

  auto* first = Start();
  ASSERT_EQ(first->state(), State::Ready);
  EXPECT_TRUE(first->CanShowMoreApps);
  ASSERT_TRUE(first->GetMoreApps());
  ASSERT_EQ(first->GetMoreApps()->size(), 2u);
  EXPECT_EQ((*first->GetMoreApps())[0].spriteName, "tossip.png");
  EXPECT_EQ((*first->GetMoreApps())[1].storeLink, "https://store.example/fennick.png");
  EXPECT_EQ(StoredVersion(), "2024.1");
  for (const char* icon : {"tossip.png", "fennick.png"}) {
    auto stored = engine::gpu::LoadPngFile(Stored(icon).string());
    ASSERT_TRUE(stored) << icon;
    EXPECT_EQ(stored->width, 256);
    EXPECT_EQ(stored->height, 256);
  }
  auto sprite = MoreAppsHandler::LoadSprite("fennick.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect.width, 256);
  EXPECT_EQ(sprite->pivot.x, 0.5f);
  ASSERT_TRUE(sprite->pixels);
  // The source has a single colour, so scaling must leave the middle pixel exactly as it was.
  EXPECT_EQ(sprite->pixels->At(128, 128), (engine::gpu::Pixel{10, 200, 30, 255}));
  EXPECT_TRUE(tw->log().Contains("Plugin Manager: Latest version: 2024.1"));

  NewRun();
  auto* second = Start();
  EXPECT_EQ(CatalogRequests(), 1);  // the cache served the second start
  EXPECT_EQ(server.Requests("icons/tossip.png"), 1);
  ASSERT_TRUE(second->GetMoreApps());
  EXPECT_EQ(second->GetMoreApps()->size(), 2u);
  EXPECT_TRUE(second->CanShowMoreApps);
}

// The note is compared and stored as it was sent, without trimming: "7" and "7\n" count as two
// versions, so the second start fetches the catalogue again.
TEST_F(MoreAppsFixture, ANoteThatDiffersOnlyByATrailingLineBreakIsANewVersion) {
  ServeNote("7");
  ServeCatalog(Catalog({server.Url("i/a.png")}));
  server.Serve("i/a.png", Png(32, 32));
  Start();
  ASSERT_EQ(StoredVersion(), "7");

  ServeNote("7\n");
  NewRun();
  auto* handler = Start();
  EXPECT_EQ(CatalogRequests(), 2);
  EXPECT_EQ(StoredVersion(), "7\n");
  EXPECT_EQ(handler->state(), State::Ready);
}

// All cases run in one data folder against one server. They can share the note "v1" because no
// case may store it; a stored "v1" would let a later case be answered from the cache instead of
// from its own catalogue.
TEST_F(MoreAppsFixture, CataloguesThatCannotBeUsedShowNothingAndStoreNoVersion) {
  struct Case {
    const char* name;
    std::string catalog;  // empty: the server has none
    const char* logged;
  };
  // Ten bytes over the limit. Blanks are not valid JSON either, so the expected log text matters:
  // "Failed to get json" shows the body was turned down as a download, not by the parser.
  std::string oversized(MoreAppsHandler::kMaxCatalogBytes + 10, ' ');
  const Case cases[] = {
      {"empty moreApps array", R"({"moreApps":[]})", "More apps count: 0"},
      {"no moreApps field", R"({"apps":[{"imageLink":"x"}]})", "More apps count: 0"},
      {"not JSON", "<html>maintenance</html>", "Exception caught: "},
      {"missing", "", "Failed to get json"},
      {"larger than the cap", oversized, "Failed to get json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ServeNote("v1");
    // The server still holds the previous case's catalogue, so it has to be taken away to get a
    // 404.
    if (c.catalog.empty())
      server.Remove(MoreAppsHandler::CatalogPath);
    else
      ServeCatalog(c.catalog);
    NewRun();
    auto* handler = Start();
    EXPECT_EQ(handler->state(), State::Unavailable);
    EXPECT_FALSE(handler->CanShowMoreApps);
    EXPECT_FALSE(handler->GetMoreApps());
    EXPECT_EQ(StoredVersion(), "<none>");
    EXPECT_TRUE(tw->log().Contains(c.logged));
  }
}

// A failed icon download ends the whole attempt. Icons are fetched in catalogue order, so with the
// second of three failing, the third is not requested and no version is stored. The missing
// version is what makes the next start download the catalogue again although the note is still
// "3".
TEST_F(MoreAppsFixture, AnIconTheServerCannotSendStopsTheDownloadAndTheNextStartTriesAgain) {
  ServeNote("3");
  ServeCatalog(Catalog({server.Url("i/one.png"), server.Url("i/broken.png"), server.Url("i/three.png")}));
  server.Serve("i/one.png", Png(16, 16));
  server.Serve("i/broken.png", "gone", 500);
  server.Serve("i/three.png", Png(16, 16));

  auto* handler = Start();
  EXPECT_FALSE(handler->CanShowMoreApps);
  EXPECT_TRUE(tw->log().Contains("Plugin Manager: Failed to download " + server.Url("i/broken.png")));
  EXPECT_EQ(server.Requests("i/three.png"), 0);  // the rest are not fetched
  EXPECT_EQ(StoredVersion(), "<none>");

  // Replaces the 500 answer with a good picture, using the default status 200.
  server.Serve("i/broken.png", Png(16, 16));
  NewRun();
  handler = Start();
  EXPECT_EQ(CatalogRequests(), 2);
  EXPECT_TRUE(handler->CanShowMoreApps);
  EXPECT_EQ(StoredVersion(), "3");
}

// A real little PNG whose header is rewritten to claim width x height pixels: decoding
// it whole would take gigabytes before the data ran out.
std::string PictureBomb(std::uint32_t width, std::uint32_t height) {
  // Starts from a valid file so that the signature, the chunk layout and the remaining header
  // fields stay correct.
  std::string png = MoreAppsFixture::Png(4, 4);
  const std::size_t ihdr = 12;  // after the signature and the chunk's length
  // Width and height are big-endian and follow the four-byte chunk type: width at bytes 16 to 19,
  // height at 20 to 23. For 30000, which is 0x7530, the four bytes are 00 00 75 30.
  for (int i = 0; i < 4; ++i) {
    png[ihdr + 4 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
    png[ihdr + 8 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
  }
  // The checksum covers the chunk type and its 13 data bytes, 17 in all, and is stored right
  // behind them at byte 29. Without the update a decoder could reject the file for its checksum
  // before looking at the size.
  auto crc = static_cast<std::uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(png.data() + ihdr), 17));
  for (int i = 0; i < 4; ++i) png[ihdr + 17 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
  return png;
}

// Unlike a failed download, a body that arrives but cannot be used as a picture drops just its own
// entry. The remaining apps keep their order, and the version is stored, so the result counts as
// complete.
TEST_F(MoreAppsFixture, AnIconThatIsNotAPictureCostsOnlyItsOwnApp) {
  ServeNote("4");
  ServeCatalog(Catalog({server.Url("i/one.png"), server.Url("i/bomb.png"), server.Url("i/text.png"),
                        server.Url("i/four.png")}));
  server.Serve("i/one.png", Png(16, 16));
  // At four bytes per pixel, 30000 x 30000 would need 3.6 billion bytes, so the picture must be
  // refused from its header.
  server.Serve("i/bomb.png", PictureBomb(30000, 30000));
  server.Serve("i/text.png", "this is not a picture");
  server.Serve("i/four.png", Png(16, 16));

  auto* handler = Start();
  ASSERT_TRUE(handler->CanShowMoreApps);
  ASSERT_TRUE(handler->GetMoreApps());
  ASSERT_EQ(handler->GetMoreApps()->size(), 2u);
  EXPECT_EQ((*handler->GetMoreApps())[0].spriteName, "one.png");
  EXPECT_EQ((*handler->GetMoreApps())[1].spriteName, "four.png");
  EXPECT_TRUE(tw->log().Contains("PNG decode refused: the picture claims 30000 x 30000 pixels"));
  EXPECT_EQ(StoredVersion(), "4");

  // The next start uses the cache and never fetches the bad icons again.
  NewRun();
  handler = Start();
  EXPECT_EQ(CatalogRequests(), 1);
  EXPECT_EQ(server.Requests("i/bomb.png"), 1);
  ASSERT_TRUE(handler->GetMoreApps());
  EXPECT_EQ(handler->GetMoreApps()->size(), 2u);
}

// The icon is found under the name from its link, photo.jpg, even though the stored data is PNG.
TEST_F(MoreAppsFixture, AJpegIconIsStoredAsPng) {
  ServeNote("5");
  ServeCatalog(Catalog({server.Url("i/photo.jpg")}));
  server.Serve("i/photo.jpg", Jpeg(64, 48, {20, 200, 60}));
  auto* handler = Start();
  ASSERT_TRUE(handler->CanShowMoreApps);
  auto sprite = MoreAppsHandler::LoadSprite("photo.jpg");
  ASSERT_TRUE(sprite && sprite->pixels);
  EXPECT_EQ(sprite->pixels->width, MoreAppsHandler::Dimension);
  auto centre = sprite->pixels->At(128, 128);
  // JPEG is lossy, so the colour is compared with a tolerance of 8 per channel.
  EXPECT_NEAR(centre.g, 200, 8);
  EXPECT_NEAR(centre.r, 20, 8);
}

// The sprite name is the last part of the link, so red/icon.png and blue/icon.png both become
// icon.png. Both apps stay in the list and point to the same file, which the later download
// overwrites.
TEST_F(MoreAppsFixture, AppsWhoseIconsShareAFileNameShareOneStoredIcon) {
  ServeNote("1");
  ServeCatalog(Catalog({server.Url("red/icon.png"), server.Url("blue/icon.png")}));
  server.Serve("red/icon.png", Png(40, 40, {255, 0, 0, 255}));
  server.Serve("blue/icon.png", Png(40, 40, {0, 0, 255, 255}));
  auto* handler = Start();
  ASSERT_TRUE(handler->GetMoreApps());
  ASSERT_EQ(handler->GetMoreApps()->size(), 2u);
  EXPECT_EQ((*handler->GetMoreApps())[0].spriteName, "icon.png");
  EXPECT_EQ((*handler->GetMoreApps())[1].spriteName, "icon.png");
  int files = 0;
  for ([[maybe_unused]] const auto& f : fs::directory_iterator(root / "data" / "Storage" / "MoreApps"))
    ++files;
  EXPECT_EQ(files, 2);  // the catalogue and one icon
  auto sprite = MoreAppsHandler::LoadSprite("icon.png");
  ASSERT_TRUE(sprite && sprite->pixels);
  EXPECT_EQ(sprite->pixels->At(5, 5), (engine::gpu::Pixel{0, 0, 255, 255}));  // the last one written
}

// The part after the last slash becomes a file name, so it must not be a parent folder, empty, or
// a path with backslashes. Each of these links counts as a failed download, which stores no
// version; that lets the three cases reuse the note "h".
TEST_F(MoreAppsFixture, IconNamesThatWouldLeaveTheFolderAreRefused) {
  const std::string hostile[] = {server.Url("icons/.."), server.Url("icons/"),
                                 server.Url("icons/..\\..\\prefs.json")};
  for (const auto& link : hostile) {
    SCOPED_TRACE(link);
    ServeNote("h");
    ServeCatalog(Catalog({link}));
    NewRun();
    auto* handler = Start();
    EXPECT_FALSE(handler->CanShowMoreApps);
    EXPECT_TRUE(tw->log().Contains("refused the icon name"));
    EXPECT_TRUE(tw->log().Contains("Failed to download"));
    EXPECT_EQ(StoredVersion(), "<none>");
  }
  // Nothing but the catalogue was written, and nothing outside "MoreApps/".
  std::vector<std::string> written;
  // Looks through the whole data folder after all three runs, so a file written by any of them in
  // an unexpected place would show up in the list.
  for (const auto& f : fs::recursive_directory_iterator(root / "data"))
    if (f.is_regular_file()) written.push_back(fs::relative(f.path(), root / "data").string());
  EXPECT_EQ(written, (std::vector<std::string>{"Storage/MoreApps/viroraruvoro_Android.json"}));
  // LoadSprite is called directly here, so it must give no sprite for such names even when they do
  // not come from a catalogue.
  for (const char* name : {"../../prefs.json", "sub/icon.png", "..", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(MoreAppsHandler::LoadSprite(name));
  }
}

// Covers two ways to end up Offline: no address at all, and an address that does not answer. The
// second has a full cache to fall back on, which sets CanShowMoreApps but does not build a list.
TEST_F(MoreAppsFixture, WithoutAServerOrANetworkNoListIsBuilt) {
  auto* unset = Start("");
  EXPECT_EQ(unset->state(), State::Offline);
  EXPECT_FALSE(unset->CanShowMoreApps);
  EXPECT_TRUE(tw->log().Contains("no cross-promotion server is set"));

  // A complete cache from an earlier run, then the server cannot be reached.
  ServeNote("5");
  ServeCatalog(Catalog({server.Url("i/a.png")}));
  server.Serve("i/a.png", Png(8, 8));
  NewRun();
  Start();
  NewRun();
  // Port 1 on the local machine is expected to have no listener, so the version check fails at
  // once instead of waiting for a timeout.
  auto* offline = Start("http://127.0.0.1:1/");
  EXPECT_TRUE(tw->log().Contains("Plugin Manager: Version check failed"));
  EXPECT_EQ(offline->state(), State::Offline);
  EXPECT_TRUE(offline->CanShowMoreApps);  // the cache check's answer…
  EXPECT_FALSE(offline->GetMoreApps());   // …but no list this run
}

// Four apps differ in the scheme of their store link: mailto and file are dropped, market and
// https are kept in catalogue order. The JSON is written out because Catalog() makes https store
// links only.
TEST_F(MoreAppsFixture, OnlyStoreAndWebLinksFromTheServerAreListed) {
  ServeNote("6");
  ServeCatalog(R"({"moreApps":[
    {"imageLink":")" + server.Url("i/a.png") + R"(","storeLink":"mailto:x@example.com?attach=/etc/passwd","campaignParameter":""},
    {"imageLink":")" + server.Url("i/b.png") + R"(","storeLink":"file:///etc/passwd","campaignParameter":""},
    {"imageLink":")" + server.Url("i/c.png") + R"(","storeLink":"market://details?id=com.example.c","campaignParameter":""},
    {"imageLink":")" + server.Url("i/d.png") + R"(","storeLink":"https://store.example/d","campaignParameter":""}]})");
  // Every icon is available, so an app missing from the list can only have been dropped for its
  // link.
  for (const char* icon : {"i/a.png", "i/b.png", "i/c.png", "i/d.png"}) server.Serve(icon, Png(16, 16));
  auto* handler = Start();
  ASSERT_TRUE(handler->GetMoreApps());
  ASSERT_EQ(handler->GetMoreApps()->size(), 2u);
  EXPECT_EQ((*handler->GetMoreApps())[0].storeLink, "market://details?id=com.example.c");
  EXPECT_EQ((*handler->GetMoreApps())[1].storeLink, "https://store.example/d");
  EXPECT_TRUE(tw->log().Contains("not a store or web page: mailto:"));
}
