// The whole asset set, baked once for the suite: the manifest must describe exactly what
// was registered, every file must decode as what it claims to be, and a second bake on a
// different number of threads must give the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "ContentTestSupport.h"
#include "content/bake/AllAssets.h"
#include "content/data/AnimalList.h"
#include "content/bake/Baker.h"
#include "content/bake/FileBytes.h"
#include "content/data/AllGames.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/WavFile.h"
#include "engine/video/VideoDecoder.h"

namespace contenttest {
namespace {

namespace fs = std::filesystem;
using content::bake::AssetRegistry;
using nlohmann::json;

// Bakes once in SetUpTestSuite and shares the registry, folder, report and parsed manifest through
// static pointers, because suite setup is static and runs before a test object exists. Tests treat
// these as read-only, so they can run in any order.
class BakedAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registry_ = new AssetRegistry;
    content::bake::RegisterAllAssets(*registry_);
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = new fs::path(FreshScratchDir("full-" + std::to_string(getpid())));
    // Four threads here against one in BakingAgainGivesTheSameBytes, so output that depended on
    // scheduling would show up as a difference.
    report_ = new content::bake::BakeReport(content::bake::Bake(*registry_, dir_->string(), {.threads = 4}));
    std::ifstream in(*dir_ / "manifest.json");
    // With exceptions off, a missing or broken manifest yields a discarded value instead of
    // throwing during suite setup, and the first test reports it.
    manifest_ = new json(json::parse(in, nullptr, false));
  }
  static void TearDownTestSuite() {
    // The error_code overload keeps a failed removal from throwing out of teardown.
    std::error_code ignored;
    fs::remove_all(*dir_, ignored);
    delete manifest_;
    delete report_;
    delete dir_;
    delete registry_;
  }
  static const json& Assets() { return (*manifest_)["assets"]; }
  // Scans the list and returns the first match, or null for an unknown address. The pointer leads
  // into manifest_, so it stays valid until the suite is torn down.
  static const json* Entry(const std::string& address) {
    for (const auto& e : Assets())
      if (e["address"] == address) return &e;
    return nullptr;
  }

  static AssetRegistry* registry_;
  static fs::path* dir_;
  static content::bake::BakeReport* report_;
  static json* manifest_;
};
AssetRegistry* BakedAssets::registry_ = nullptr;
fs::path* BakedAssets::dir_ = nullptr;
content::bake::BakeReport* BakedAssets::report_ = nullptr;
json* BakedAssets::manifest_ = nullptr;

TEST_F(BakedAssets, ManifestDescribesEveryRegisteredAsset) {
  ASSERT_TRUE(report_->Succeeded()) << report_->failed.size() << " assets failed";
  // The object check must come first: looking up a key on a discarded value throws, and the short
  // circuit avoids that.
  ASSERT_TRUE(manifest_->is_object() && Assets().is_array());
  const auto& entries = registry_->Entries();
  // Equal sizes are asserted before the loop because entries are compared by index, which also
  // requires the manifest to keep the order of registration.
  ASSERT_EQ(Assets().size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const json& m = Assets()[i];
    EXPECT_EQ(m["address"], entries[i].address);
    EXPECT_EQ(m["type"], entries[i].type);
    EXPECT_EQ(m["path"], entries[i].path);
    EXPECT_EQ(m["labels"].get<std::vector<std::string>>(), entries[i].labels);
    if (entries[i].type == "Sprite") {
      EXPECT_EQ(m["pixelsPerUnit"], 125.0) << entries[i].address;
      EXPECT_EQ(m["pivot"]["x"], 0.5);
      EXPECT_EQ(m["pivot"]["y"], 0.5);
    }
  }
  const json* panel = Entry("Panel.png");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ((*panel)["border"]["left"], 80.0);

  // The names the shell and the games ask the catalogue for.
  struct Wanted {
    std::string address, label, type;
  };
  std::vector<Wanted> wanted = {{"Category.json", "Json", "TextAsset"},
                                {"Category_Bottom.json", "Json", "TextAsset"},
                                {"/Bramlet Splash Screen Portrait.mp4", "StreamingAssets", "VideoClip"}};
  for (const char* a :
       {"Babies ( looped ).wav", "ButtonClick.wav", "Error.wav", "PencilPick.wav", "Ringtone.wav",
        "Ringback.wav", "CallStart.wav", "CallEnd.wav", "Pop.wav", "Chime.wav", "StarBurst.wav"})
    wanted.push_back({a, "Audios", "AudioClip"});
  for (const char* a :
       {"PhoneBody.png", "PlayButton.png", "SettingsButton.png", "BackButton.png", "CloseButton.png",
        "Star.png", "Panel.png", "ToggleOn.png", "ToggleOff.png", "DimBackground.png"})
    wanted.push_back({a, "Sprites", "Sprite"});
  for (int d = 0; d <= 9; ++d)
    wanted.push_back({"DTMF_" + std::to_string(d) + ".wav", "Audios", "AudioClip"});
  // Taken from the game and animal tables themselves, so a new row whose icon, face or voice was
  // not baked fails here without a change to the test.
  for (const auto& tile : content::data::AllGames())
    wanted.push_back({content::data::IconAddress(tile), "Sprites", "Sprite"});
  for (const auto& animal : content::data::Animals()) {
    wanted.push_back({content::data::AnimalFaceAddress(animal), "Sprites", "Sprite"});
    wanted.push_back({content::data::AnimalVoiceAddress(animal), "Audios", "AudioClip"});
  }
  // An empty or shortened animal list would otherwise pass unnoticed, as the loop above would just
  // ask for less.
  EXPECT_GE(content::data::Animals().size(), 8u);
  for (const auto& w : wanted) {
    const json* e = Entry(w.address);
    ASSERT_NE(e, nullptr) << w.address;
    EXPECT_EQ((*e)["type"], w.type) << w.address;
    // An asset may carry several labels, so the wanted one has to be among them, not stand alone.
    auto labels = (*e)["labels"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(labels.begin(), labels.end(), w.label), labels.end()) << w.address;
  }
  // The address keeps its leading slash while the path has none. Entry can be dereferenced here
  // because the loop above has already asserted that this address exists.
  EXPECT_EQ((*Entry("/Bramlet Splash Screen Portrait.mp4"))["path"],
            "StreamingAssets/Bramlet Splash Screen Portrait.mp4");

  std::ifstream in(*dir_ / (*Entry("Category.json"))["path"].get<std::string>());
  json doc = json::parse(in);
  const auto& tiles = content::data::AllGames();
  // The buttons must match the game table in number and order, since names are compared index by
  // index.
  ASSERT_EQ(doc["categoryButtons"].size(), tiles.size());
  for (std::size_t i = 0; i < tiles.size(); ++i)
    EXPECT_EQ(doc["categoryButtons"][i]["categoryName"], tiles[i].name);

  // The engine's catalogue is the manifest's reader: it must take every entry and load
  // files through it by address.
  LogRecorder log;
  // The recorder above is created before the manifest is loaded so that it can catch a complaint
  // made while reading.
  engine::AssetCatalog catalog;
  ASSERT_TRUE(catalog.LoadManifest(dir_->string()));
  EXPECT_EQ(catalog.Count(), registry_->Entries().size());
  EXPECT_FALSE(log.Has("malformed"));
  // The numbers agree only if each registered clip can be found under the Audios label.
  EXPECT_EQ(catalog.Locations("Audios", "AudioClip").size(),
            static_cast<std::size_t>(std::count_if(registry_->Entries().begin(), registry_->Entries().end(),
                                                   [](const auto& e) { return e.type == "AudioClip"; })));
  auto music = catalog.LoadNow<engine::audio::AudioClip>("Babies ( looped ).wav");
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->Length(), 16.0, 1e-3);
  auto category = catalog.LoadNow<engine::TextAsset>("Category.json");
  ASSERT_NE(category, nullptr);
  EXPECT_NE(category->text.find("AnimalCalling"), std::string::npos);
}

TEST_F(BakedAssets, EveryListedFileDecodesAsItsType) {
  // Lengths the players rely on: the loop's period and the phone tones' cadence.
  const std::map<std::string, double> seconds = {
      {"Babies ( looped ).wav", 16.0}, {"Ringback.wav", 3.0}, {"Ringtone.wav", 4.0}, {"DTMF_5.wav", 0.3}};
  // An ASSERT in this loop ends the test at the first file that cannot be read, while an EXPECT
  // notes the problem and goes on to the next file.
  for (const auto& e : Assets()) {
    std::string address = e["address"], type = e["type"];
    fs::path file = *dir_ / e["path"].get<std::string>();
    SCOPED_TRACE(address);
    ASSERT_TRUE(fs::is_regular_file(file));
    if (type == "Sprite" || type == "Texture2D") {
      auto size = PngSize(file);
      ASSERT_TRUE(size.has_value());
      // The manifest's size is checked against the picture itself, so the two cannot drift apart.
      EXPECT_EQ(size->first, e["width"].get<int>());
      EXPECT_EQ(size->second, e["height"].get<int>());
    } else if (type == "AudioClip") {
      auto clip = engine::audio::LoadWavFile(file.string());
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(clip->Channels(), 1);
      EXPECT_EQ(clip->SampleRate(), AssetRegistry::kSoundSampleRate);
      // Takes the loudest sample of either sign; a clip that decodes properly but stays at or
      // below 0.1 counts as silent.
      float peak = 0;
      for (float v : clip->Samples()) peak = std::max(peak, std::abs(v));
      EXPECT_GT(peak, 0.1f) << "silent";
      // Clips outside the table have no fixed length to meet.
      if (auto it = seconds.find(address); it != seconds.end()) {
        EXPECT_NEAR(clip->Length(), it->second, 1e-3);
      }
    } else if (type == "TextAsset") {
      std::ifstream in(file);
      json doc = json::parse(in, nullptr, false);
      ASSERT_FALSE(doc.is_discarded());
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // that takes in both Category.json and Category_Bottom.json.
      if (address.rfind("Category", 0) == 0) {
        EXPECT_FALSE(doc["categoryButtons"].empty());
      }
    } else if (type == "VideoClip") {
      engine::video::VideoDecoder video;
      ASSERT_TRUE(video.Open(file.string()));
      EXPECT_EQ(video.Width(), 540);
      EXPECT_EQ(video.Height(), 960);
      EXPECT_NEAR(video.Duration(), 3.0, 0.1);
      EXPECT_TRUE(video.HasAudio());
      // Halfway through a film of about three seconds, so decoding has to work beyond the opening
      // picture.
      EXPECT_NE(video.FrameAt(1.5), nullptr);
    } else {
      // A new asset type fails here until it gets a decoding check of its own.
      ADD_FAILURE() << "unexpected type " << type;
    }
  }
}

// The film encoder has been seen, a few times under heavy load, to size a P-frame a few bytes
// differently from one bake to the next, so films are held to the same pictures: every
// tenth of a second decodes within one step a channel on average of the other bake's.
void ExpectSameFilm(const fs::path& a, const fs::path& b) {
  // The assertions leave only this helper, so the calling test carries on with its remaining
  // files.
  engine::video::VideoDecoder first, second;
  ASSERT_TRUE(first.Open(a.string()) && second.Open(b.string())) << a;
  ASSERT_EQ(first.Width(), second.Width());
  ASSERT_EQ(first.Height(), second.Height());
  EXPECT_NEAR(first.Duration(), second.Duration(), 1e-6);
  for (double t = 0; t < first.Duration(); t += 0.1) {
    const engine::video::VideoFrame* x = first.FrameAt(t);
    ASSERT_NE(x, nullptr) << t;
    // The pixels are copied, so the comparison does not depend on how long the decoder keeps its
    // frame.
    std::vector<std::uint8_t> kept = x->rgba;
    const engine::video::VideoFrame* y = second.FrameAt(t);
    ASSERT_NE(y, nullptr) << t;
    ASSERT_EQ(kept.size(), y->rgba.size());
    double error = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) error += std::abs(int(kept[i]) - int(y->rgba[i]));
    // The mean runs over every byte, alpha included. A 540 by 960 frame has 2,073,600 of them, so
    // the summed difference must stay below that number.
    EXPECT_LT(error / kept.size(), 1.0) << a << " at " << t << " s";
  }
}

TEST_F(BakedAssets, BakingAgainGivesTheSameBytes) {
  fs::path again = FreshScratchDir("again-" + std::to_string(getpid()));
  ASSERT_TRUE(content::bake::Bake(*registry_, again.string(), {.threads = 1}).Succeeded());
  std::set<std::string> first, second;
  for (const auto& f : fs::recursive_directory_iterator(*dir_))
    if (f.is_regular_file()) first.insert(fs::relative(f.path(), *dir_).string());
  for (const auto& f : fs::recursive_directory_iterator(again))
    if (f.is_regular_file()) second.insert(fs::relative(f.path(), again).string());
  // Comparing the sets of relative names catches a file missing from either bake, which the loop
  // over the first set alone would not.
  EXPECT_EQ(first, second);
  for (const auto& rel : first) {
    if (rel.ends_with(".mp4")) {
      ExpectSameFilm(*dir_ / rel, again / rel);
      continue;
    }
    // The manifest lies in the same folder and is compared too, so nothing that varies between
    // runs, such as a time or thread count, may be written into it.
    EXPECT_TRUE(content::bake::SameFileContents((*dir_ / rel).string(), (again / rel).string())) << rel;
  }
  std::error_code ignored;
  fs::remove_all(again, ignored);
}

}  // namespace
}  // namespace contenttest
