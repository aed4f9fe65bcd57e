// Pictures from the asset catalogue: sprites with their manifest settings, atlases,
// textures, and files that are not PNGs.
#include <filesystem>
#include <fstream>

#include "SceneTestSupport.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gpu/Png.h"

namespace engine::scene_testing {
namespace {

namespace fs = std::filesystem;

// Loads sprites, atlases and textures through the asset catalogue and checks their settings, their
// pixels and what happens with broken files. SetUp writes one good PNG, two bad ones and a
// manifest to a temporary folder, then reads the manifest and registers the loaders that turn its
// entries into assets. Several addresses share the good picture and differ only in type and
// settings, so a difference between two such assets comes from the manifest. The folder is removed
// after each test.
class PictureAssets : public NullSceneTest {
 protected:
  void SetUp() override {
    NullSceneTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("scene_render_assets_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    gpu::Image image(8, 4, {0, 0, 255, 255});
    // Rows count from the bottom, so y = 3 is the top row of 4.
    image.Set(0, 3, {255, 0, 0, 255});  // top-left pixel red
    png = gpu::EncodePng(image);
    Write("good.png", png);
    // This file starts as a PNG and breaks off, while the next never was one. The manifest lists
    // the first as a sprite and the second as a texture, so both loaders meet a bad file.
    Write("bad.png", std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)));
    Write("garbled.png", std::vector<std::uint8_t>(200, 0x5a));
    // The temporary stream closes at the end of this statement, so the manifest is on disk when
    // LoadManifest reads it. Pivot and border appear both as objects and as arrays, and one atlas
    // entry has no name.
    std::ofstream(dir / "manifest.json") << R"({"assets": [
      {"address": "Good.png", "type": "Sprite", "path": "good.png", "labels": ["Sprites"],
       "pixelsPerUnit": 4, "pivot": {"x": 0, "y": 0.25}, "border": {"left": 1, "bottom": 2, "right": 3, "top": 0}},
      {"address": "Listed.png", "type": "Sprite", "path": "good.png", "pivot": [1, 1], "border": [1, 1, 1, 1],
       "readable": true},
      {"address": "Bad.png", "type": "Sprite", "path": "bad.png"},
      {"address": "Garbled.png", "type": "Texture2D", "path": "garbled.png"},
      {"address": "Paper.png", "type": "Texture2D", "path": "good.png", "filterMode": "Point", "wrapMode": "Repeat"},
      {"address": "Kept.png", "type": "Texture2D", "path": "good.png", "readable": true},
      {"address": "Icons", "type": "SpriteAtlas", "path": "good.png", "pixelsPerUnit": 2,
       "sprites": [{"name": "left", "rect": [0, 0, 4, 4]},
                   {"name": "right", "rect": {"x": 4, "y": 0, "width": 4, "height": 4}, "pivot": [0, 0]},
                   {"rect": [0, 0, 1, 1]}]}
    ]})";
    catalog = &tw.world().GetSystem<AssetCatalog>();
    ASSERT_TRUE(catalog->LoadManifest(dir.string()));
    RegisterRenderAssetLoaders(*catalog, device());
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps the bytes unchanged on platforms that translate line ends.
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path dir;
  std::vector<std::uint8_t> png;
  // Belongs to the test world; the fixture only borrows it.
  AssetCatalog* catalog = nullptr;
};

TEST_F(PictureAssets, SpriteCarriesItsManifestSettingsInEitherSpelling) {
  auto sprite = catalog->LoadNow<Sprite>("Good.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 8, 4}));
  EXPECT_EQ(sprite->pixelsPerUnit, 4);
  // 8 x 4 pixels at 4 a unit.
  EXPECT_EQ(sprite->WorldSize(), (Vec2{2, 1}));
  EXPECT_EQ(sprite->pivot, (Vec2{0, 0.25f}));
  // In the order left, bottom, right, top.
  EXPECT_EQ(sprite->border, (Vec4{1, 2, 3, 0}));
  // Taken from the address without its extension; the path is spelt good.png.
  EXPECT_EQ(sprite->name, "Good");
  EXPECT_FALSE(sprite->pixels);  // not asked to stay readable
  EXPECT_EQ(sprite->texture->ReadPixels().At(0, 3), (gpu::Pixel{255, 0, 0, 255}));  // upright

  auto listed = catalog->LoadNow<Sprite>("Listed.png");
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->pivot, (Vec2{1, 1}));
  EXPECT_EQ(listed->border, (Vec4{1, 1, 1, 1}));
  EXPECT_EQ(listed->pixelsPerUnit, 125);  // the games' density unless told
  ASSERT_TRUE(listed->pixels);
  EXPECT_FLOAT_EQ(listed->AlphaAt({0, 1}), 1);
}

TEST_F(PictureAssets, AtlasCutsNamedSpritesFromOneTexture) {
  auto atlas = catalog->LoadNow<SpriteAtlas>("Icons");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->spriteCount(), 2);  // the entry without a name is skipped
  auto right = atlas->GetSprite("right");
  ASSERT_TRUE(right);
  EXPECT_EQ(right->rect, (Rect{4, 0, 4, 4}));
  EXPECT_EQ(right->pivot, (Vec2{0, 0}));
  EXPECT_EQ(right->pixelsPerUnit, 2);
  // Both sprites point at the same texture object, so cutting the atlas makes no copies.
  EXPECT_EQ(right->texture, atlas->GetSprite("left")->texture);
  EXPECT_FALSE(atlas->GetSprite("missing"));
  EXPECT_TRUE(tw.log().Contains("without a name or a rect"));
}

TEST_F(PictureAssets, TextureKeepsPixelsAndSamplingSettings) {
  auto paper = catalog->LoadNow<Texture2D>("Paper.png");
  ASSERT_TRUE(paper);
  EXPECT_EQ(paper->GetPixel(0, 3), (Color{1, 0, 0, 1}));
  EXPECT_EQ(paper->wrapMode(), gpu::TextureWrap::Repeat);
  ASSERT_TRUE(paper->texture());
  EXPECT_EQ(paper->texture()->Filter(), gpu::TextureFilter::Point);
}

// A picture that is only drawn holds no CPU copy; a game that reads or paints on it gets
// the pixels back from the GPU, and its edits reach the GPU again.
TEST_F(PictureAssets, TextureGivesUpItsCpuCopyOnceUploadedAndGetsItBackWhenPainted) {
  auto paper = catalog->LoadNow<Texture2D>("Paper.png");
  ASSERT_TRUE(paper && paper->texture());
  EXPECT_FALSE(paper->HoldsPixels());
  // The size stays known without the CPU copy; the GetPixel calls below are what bring the pixels
  // back.
  EXPECT_EQ(paper->width(), 8);
  EXPECT_EQ(paper->GetPixel(0, 3), (Color{1, 0, 0, 1}));
  EXPECT_EQ(paper->GetPixel(5, 1), (Color{0, 0, 1, 1}));
  EXPECT_TRUE(paper->HoldsPixels());

  paper->SetPixel(5, 1, Color{0, 1, 0, 1});
  ASSERT_TRUE(paper->Apply());
  EXPECT_TRUE(paper->HoldsPixels());  // painted on once: kept from now on
  EXPECT_EQ(paper->texture()->ReadPixels().At(5, 1), (gpu::Pixel{0, 255, 0, 255}));
  // A pixel that was not painted: Apply must leave the rest of the picture intact around the edit.
  EXPECT_EQ(paper->texture()->ReadPixels().At(0, 3), (gpu::Pixel{255, 0, 0, 255}));

  EXPECT_TRUE(catalog->LoadNow<Texture2D>("Kept.png")->HoldsPixels());
}

// On a screen that shows baked pictures at half their pixels a sprite is held at half its
// size, and keeps its size in the world; on a full-size screen, or when asked to stay
// readable, it is held as baked.
TEST_F(PictureAssets, SpritesFitToTheScreenKeepTheirWorldSize) {
  struct Case {
    int width, height;
    const char* address;
    float textureWidth, pixelsPerUnit, borderLeft;
  };
  // At 540 x 960 the scale is a half: texture 8 to 4 px, density 4 to 2 and border 1 to 0.5, while
  // the world width stays 4 / 2 = 8 / 4 = 2. Listed.png is marked readable and keeps its 8 px on
  // the same screen.
  for (Case c : {Case{540, 960, "Good.png", 4, 2, 0.5f}, Case{1080, 1920, "Good.png", 8, 4, 1},
                 Case{540, 960, "Listed.png", 8, 125, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.address);
    // A separate catalogue, because the fixture's own one loads at the baked size and supplies the
    // sprite to compare with.
    AssetCatalog fitted;
    ASSERT_TRUE(fitted.LoadManifest(dir.string()));
    auto screen = gpu::NullDevice::Create({.width = c.width, .height = c.height});
    RegisterRenderAssetLoaders(fitted, *screen, PictureSize::FitScreen);
    auto sprite = fitted.LoadNow<Sprite>(c.address);
    auto baked = catalog->LoadNow<Sprite>(c.address);
    ASSERT_TRUE(sprite && baked);
    EXPECT_EQ(sprite->texture->Width(), c.textureWidth);
    EXPECT_EQ(sprite->rect.width, c.textureWidth);
    EXPECT_EQ(sprite->pixelsPerUnit, c.pixelsPerUnit);
    EXPECT_EQ(sprite->border.x, c.borderLeft);
    EXPECT_EQ(sprite->WorldSize(), baked->WorldSize());
  }
}

TEST_F(PictureAssets, CorruptPngsAreLoggedAndYieldNothing) {
  // An asynchronous load reports failure through its handle; the steps below give both loads time
  // to finish.
  AssetHandle bad = catalog->LoadAsync("Bad.png");
  AssetHandle garbled = catalog->LoadAsync("Garbled.png");
  tw.Step(2);
  EXPECT_EQ(bad.Status(), AsyncStatus::Failed);
  EXPECT_FALSE(bad.Result<Sprite>());
  EXPECT_EQ(garbled.Status(), AsyncStatus::Failed);
  EXPECT_FALSE(garbled.Result<Texture2D>());
  // The log gives the file's full path for one and the catalogue address for the other, so a bad
  // picture can be traced to its manifest entry.
  EXPECT_TRUE(tw.log().Contains("not a readable PNG: " + (dir / "bad.png").string()));
  EXPECT_TRUE(tw.log().Contains("(Garbled.png)"));
}

}  // namespace
}  // namespace engine::scene_testing
