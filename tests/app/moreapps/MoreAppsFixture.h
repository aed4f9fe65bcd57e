/*
 * Gives each test a local catalogue server, a data folder named after the process id and a
 * TestWorld that stands for one run of the app. Tests put a version note, a catalogue and icons on
 * the server, call Start() to run a handler until it settles, then look at its state, the stored
 * files, the prefs and the log. NewRun() replaces just the world: the server with its answers and
 * request counts, and the data folder, carry over, which is how a test plays a second launch.
 */
#pragma once
// A fresh data folder, the plugin log switched on, a real HTTP server on 127.0.0.1 and a
// helper that starts the catalogue handler in a new run and steps it until it settles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "CatalogServer.h"
#include "app/moreapps/MoreAppsHandler.h"
#include "app/plugin/Log.h"
#include "app/util/storage/StorageManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/gpu/Png.h"

extern "C" {
#include <jpeglib.h>
}
#include "engine/testing/TestWorld.h"

namespace moreapps_test {

namespace fs = std::filesystem;
using VedeZerEdodoz::MoreAppsHandler;

struct MoreAppsFixture : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("wendrix-moreapps-" + std::to_string(::getpid()));
  CatalogServer server;
  std::unique_ptr<engine::testing::TestWorld> tw;

  void SetUp() override {
    fs::remove_all(root);
    auto folders = std::make_unique<engine::platform::AppFolders>((root / "assets").string());
    folders->SetPersistentDataPath(root / "data");
    engine::platform::Services::Install(std::move(folders));
    // Prefs and storage locations outlive a single test, so both are refreshed once the new
    // folders are installed and before the first world starts.
    engine::PlayerPrefs::Reopen();
    Library::Extensions::StorageManager::ResetLocations();
    VedeZerEdodoz::Log::SetSwitch([] { return true; });
    NewRun();
  }
  void TearDown() override {
    if (HasFailure())  // the run's log says why
      for (const auto& line : tw->log().lines()) std::printf("  log: %s\n", line.text.c_str());
    // The world goes first, while the services its objects may use are still installed.
    tw.reset();
    VedeZerEdodoz::Log::SetSwitch(nullptr);
    engine::platform::Services::Reset();
    Library::Extensions::StorageManager::ResetLocations();
    engine::PlayerPrefs::Reopen();
    fs::remove_all(root);
  }

  // A later start of the app: a new world, the same data folder.
  void NewRun() {
    // Drops the old world before building the next; the assignment alone would construct the new
    // one while the old still lived. Take a new handler pointer from Start() afterwards.
    tw.reset();
    tw = std::make_unique<engine::testing::TestWorld>();
  }

  bool Settled(const MoreAppsHandler& h) const {
    auto s = h.state();
    return s == MoreAppsHandler::State::Ready || s == MoreAppsHandler::State::Unavailable ||
           s == MoreAppsHandler::State::Offline;
  }

  // The address is set before the first step, so the handler has it when its first frame runs. A
  // handler that has not settled after 10 seconds is reported with EXPECT, since ASSERT cannot be
  // used in a function that returns a value.
  MoreAppsHandler* Start(const std::string& base) {
    auto* handler = engine::GameObject::Create("MoreAppsHandler")->AddComponent<MoreAppsHandler>();
    handler->serverBase = base;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    tw->Step(1);
    while (!Settled(*handler) && std::chrono::steady_clock::now() < giveUp) {
      tw->Step(1);
      // The server answers on real threads, so wall-clock time has to pass between steps.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(Settled(*handler)) << "the catalogue handler did not settle";
    return handler;
  }
  MoreAppsHandler* Start() { return Start(server.Base()); }

  static std::string Png(int width, int height, engine::gpu::Pixel fill = {200, 40, 90, 255}) {
    auto bytes = engine::gpu::EncodePng(engine::gpu::Image(width, height, fill));
    return std::string(bytes.begin(), bytes.end());
  }
  // A JPEG of one colour, as a photo editor would save it.
  static std::string Jpeg(int width, int height, engine::gpu::Pixel fill) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Given a null buffer and size 0, the library allocates the output itself; out and size
    // describe the whole picture once jpeg_finish_compress has run.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
      row[x * 3] = fill.r;
      row[x * 3 + 1] = fill.g;
      row[x * 3 + 2] = fill.b;
    }
    while (info.next_scanline < info.image_height) {
      JSAMPROW line = row.data();
      jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(out), size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release this buffer, so it is freed here, after the copy into
    // bytes.
    std::free(out);
    return bytes;
  }
  // A catalogue listing these icon addresses, each with a store link named after it.
  static std::string Catalog(const std::vector<std::string>& imageLinks) {
    std::string apps;
    for (const auto& link : imageLinks) {
      if (!apps.empty()) apps += ",";
      std::string escaped;
      // Doubles each backslash so that parsing gives back the original link. Quotes are not
      // escaped, so a link must not contain one.
      for (char ch : link) escaped += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
      apps += R"({"imageLink":")" + escaped + R"(","storeLink":"https://store.example/)" +
              escaped.substr(escaped.rfind('/') + 1) +
              R"(","campaignParameter":"home","appleAppId":42,"extra":true})";
    }
    return R"({"moreApps":[)" + apps + "]}";
  }
  void ServeNote(const std::string& note) { server.Serve(MoreAppsHandler::VersionInfoPath, note); }
  void ServeCatalog(const std::string& json) { server.Serve(MoreAppsHandler::CatalogPath, json); }
  int CatalogRequests() const { return server.Requests(MoreAppsHandler::CatalogPath); }
  fs::path Stored(const std::string& name) const { return root / "data" / "Storage" / "MoreApps" / name; }
  // The fallback text tells a version that was not stored from one stored as empty.
  std::string StoredVersion() const {
    return engine::PlayerPrefs::GetString(MoreAppsHandler::MoreAppVersionPref, "<none>");
  }
};

}  // namespace moreapps_test
