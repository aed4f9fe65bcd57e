// The registry and the baker on small hand-made asset sets.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ContentTestSupport.h"
#include "content/bake/Baker.h"
#include "content/bake/FileBytes.h"

namespace contenttest {
namespace {

namespace fs = std::filesystem;
using content::bake::AssetRegistry;
using content::bake::BakeEntry;
using nlohmann::json;

// The last argument turns exceptions off, so a missing or malformed manifest comes back as a
// discarded value instead of throwing out of the test.
json ReadManifest(const fs::path& dir) {
  std::ifstream in(dir / "manifest.json");
  return json::parse(in, nullptr, false);
}

// Keeps the manifest's own order, so a comparison against this list checks the order of the assets
// as well as which ones are there.
std::vector<std::string> ListedAddresses(const json& manifest) {
  std::vector<std::string> out;
  for (const auto& e : manifest["assets"]) out.push_back(e["address"]);
  return out;
}

BakeEntry TextEntry(const std::string& address, const std::string& path) {
  BakeEntry e;
  e.address = address;
  e.type = "TextAsset";
  e.path = path;
  // The writer reports failure through its return value and `error`, and puts the single byte "x"
  // in the file. Tests swap this member out to get an entry that cannot be written.
  e.write = [](const std::string& file, std::string& error) {
    return content::bake::WriteFileText(file, "x", error);
  };
  return e;
}

TEST(AssetRegistry, RefusesEntriesThatWouldCollideOrEscape) {
  struct Case {
    const char* what;
    BakeEntry entry;
    const char* logged;
  };
  // Address and path are both valid and unused, so the missing writer is the only ground for
  // refusing this entry.
  BakeEntry noWriter = TextEntry("NoWriter.txt", "Text/NoWriter.txt");
  noWriter.write = nullptr;
  std::vector<Case> cases = {
      {"same address", TextEntry("Taken.json", "Json/Other.json"), "registered twice"},
      {"same file", TextEntry("Other.json", "Json/Taken.json"), "overwrite"},
      {"parent folder", TextEntry("Evil.txt", "../Evil.txt"), "outside the asset folder"},
      {"absolute path", TextEntry("Root.txt", "/tmp/Root.txt"), "outside the asset folder"},
      {"no writer", noWriter, "no writer"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own registry holding just Taken.json at Json/Taken.json. A size of 1
    // afterwards means the refused entry left nothing behind, and no case can collide with an
    // earlier one.
    AssetRegistry r;
    ASSERT_TRUE(r.RegisterText("Taken.json", {"Json"}, "{}"));
    // Created after the first registration, so the line looked for must come from the Add under
    // test.
    LogRecorder log;
    EXPECT_FALSE(r.Add(c.entry));
    EXPECT_EQ(r.Entries().size(), 1u);
    EXPECT_TRUE(log.Has(c.logged));
  }
  // The two addresses differ as strings but lead to the same Sprites/Dot.png, so comparing
  // addresses alone would let the second one through.
  AssetRegistry r;
  ASSERT_TRUE(r.RegisterPicture("Dot.png", {"Sprites"}, {8, 8}, nullptr));
  // A leading "/" is how the game spells some addresses; it must not make a second file.
  EXPECT_FALSE(r.RegisterPicture("/Dot.png", {"Sprites"}, {8, 8}, nullptr));
}

TEST(Baker, FailedAssetsAreLoggedAndLeftOutWhileTheRestBake) {
  fs::path dir = FreshScratchDir("failures-" + std::to_string(getpid()));
  AssetRegistry r;
  r.RegisterText("Good.json", {"Json"}, "{\"ok\": true}");
  // Three assets fail in different ways: a sound without samples, a writer that throws, and a
  // picture 100000 pixels wide, where a cairo image can be at most 32767. They sit between two
  // good assets, so Beep.wav is only written if the bake carries on after a failure.
  r.RegisterSound("Empty.wav", {"Audios"}, [] { return std::vector<float>{}; });
  BakeEntry throwing = TextEntry("Throws.txt", "Text/Throws.txt");
  throwing.write = [](const std::string&, std::string&) -> bool { throw std::runtime_error("boom"); };
  r.Add(throwing);
  r.RegisterPicture("Huge.png", {"Sprites"}, {100000, 4}, nullptr);
  r.RegisterSound("Beep.wav", {"Audios"}, [] { return std::vector<float>(441, 0.5f); });

  LogRecorder log;
  auto report = content::bake::Bake(r, dir.string());
  EXPECT_FALSE(report.Succeeded());
  EXPECT_TRUE(report.manifestWritten);
  EXPECT_EQ(report.written, 2);
  // The failed addresses are expected in registration order, whatever order the work finishes in.
  // The manifest list below is held to the same rule.
  EXPECT_EQ(report.failed, (std::vector<std::string>{"Empty.wav", "Throws.txt", "Huge.png"}));
  EXPECT_EQ(ListedAddresses(ReadManifest(dir)), (std::vector<std::string>{"Good.json", "Beep.wav"}));
  for (const char* address : {"Empty.wav", "Throws.txt", "Huge.png"})
    EXPECT_TRUE(log.Has("could not make", address));
  // Walks everything on disk, because a half-written file could remain even when the manifest
  // leaves it out. Neither a ".baking" scratch name nor the final name of a failed asset may be
  // found.
  for (const auto& f : fs::recursive_directory_iterator(dir)) {
    std::string name = f.path().filename().string();
    EXPECT_EQ(name.find(".baking"), std::string::npos) << "scratch file left behind: " << name;
    EXPECT_TRUE(name != "Empty.wav" && name != "Throws.txt" && name != "Huge.png") << name;
  }
  fs::remove_all(dir);
}

TEST(Baker, PicturesCarryTheirSpriteCutIntoTheManifest) {
  fs::path dir = FreshScratchDir("sprites-" + std::to_string(getpid()));
  AssetRegistry r;
  content::bake::SpriteSettings cut;
  cut.pixelsPerUnit = 100;
  cut.pivot = {0.5f, 0.0f};
  // The four numbers are left, bottom, right and top. They are all different so that two swapped
  // sides would show up in the manifest check.
  cut.border = content::bake::SpriteBorder{4, 5, 6, 7};
  r.RegisterPicture(
      "Red.png", {"Sprites"}, {20, 10},
      [](cairo_t* cr, int w, int h) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        // With a width of 20 this fills columns 0 to 9 and leaves 10 to 19 untouched, which the
        // pixel checks at the end depend on.
        cairo_rectangle(cr, 0, 0, w / 2.0, h);
        cairo_fill(cr);
      },
      cut);
  r.RegisterTexture("Plain.png", {"Textures"}, {4, 4}, nullptr);
  ASSERT_TRUE(content::bake::Bake(r, dir.string()).Succeeded());

  json m = ReadManifest(dir);
  // Looking assets up by index works because the manifest follows registration order: the picture
  // first, then the texture.
  const json& sprite = m["assets"][0];
  EXPECT_EQ(sprite["path"], "Sprites/Red.png");
  EXPECT_EQ(sprite["pixelsPerUnit"], 100.0);
  EXPECT_EQ(sprite["pivot"], (json{{"x", 0.5}, {"y", 0.0}}));
  EXPECT_EQ(sprite["border"], (json{{"left", 4.0}, {"bottom", 5.0}, {"right", 6.0}, {"top", 7.0}}));
  const json& texture = m["assets"][1];
  EXPECT_EQ(texture["type"], "Texture2D");
  EXPECT_FALSE(texture.contains("pixelsPerUnit"));

  // Left half opaque red, right half clear: the drawing reached the file the right way up.
  cairo_surface_t* png = cairo_image_surface_create_from_png((dir / "Sprites/Red.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  // Cairo holds a PNG with alpha as 32-bit words with alpha in the top byte, so 0xFFFF0000 is
  // opaque red. The picture is 20 wide, so index 19 is the last pixel of the top row, in the clear
  // half. The pointer belongs to the surface and must not be read after the destroy.
  const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png));
  EXPECT_EQ(px[0], 0xFFFF0000u);
  EXPECT_EQ(px[19], 0u);
  cairo_surface_destroy(png);
  fs::remove_all(dir);
}

TEST(Baker, UnchangedFilesKeepTheirTimeAndChangedOnesAreReplaced) {
  fs::path dir = FreshScratchDir("rebake-" + std::to_string(getpid()));
  // Every call starts from an empty registry, so what carries over from one bake to the next is
  // the files in `dir`.
  auto bakeText = [&](const std::string& text) {
    AssetRegistry r;
    r.RegisterText("Doc.json", {"Json"}, text);
    return content::bake::Bake(r, dir.string()).Succeeded();
  };
  fs::path file = dir / "Json/Doc.json";
  ASSERT_TRUE(bakeText("[1]"));
  // Moving the times back an hour makes a rewrite visible even if the bakes follow each other
  // within one tick of the file system's clock.
  auto past = fs::last_write_time(file) - std::chrono::hours(1);
  fs::last_write_time(file, past);
  fs::last_write_time(dir / "manifest.json", past);

  ASSERT_TRUE(bakeText("[1]"));
  EXPECT_EQ(fs::last_write_time(file), past);
  EXPECT_EQ(fs::last_write_time(dir / "manifest.json"), past);

  // The same address and path with new text of the same length: a check by file size alone would
  // miss the change.
  ASSERT_TRUE(bakeText("[2]"));
  auto bytes = content::bake::ReadFileBytes(file.string());
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "[2]");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace contenttest
