// The selection screen's wallpaper drawn in pieces: it must give the wallpaper's pixels
// wherever anything of it can show, and leave out only what an opaque tile hides.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "content/ui/WallpaperPiece.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/null/NullDevice.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"

using namespace engine;
using content::ui::RectsAround;
using content::ui::WallpaperPiece;

namespace {

bool Inside(Rect r, float x, float y) { return x > r.x && x < r.xMax() && y > r.y && y < r.yMax(); }

// Every point of a fine grid over the area is covered by exactly one rectangle when it lies
// in no hole, by none when it does; and no rectangle leaves the area.
TEST(RectsAround, CoverTheAreaOutsideTheHolesOnceAndNothingElse) {
  const Rect area{0, 0, 40, 30};
  struct Case {
    const char* name;
    std::vector<Rect> holes;
  } cases[] = {
      {"no hole", {}},
      {"one in the middle", {{10, 10, 12, 8}}},
      {"touching two edges", {{0, 20, 15, 10}}},
      {"sticking out of the area", {{30, -5, 20, 12}}},
      {"overlapping each other", {{5, 5, 10, 10}, {10, 8, 10, 10}}},
      {"a grid of tiles", {{2, 2, 8, 8}, {14, 2, 8, 8}, {26, 2, 8, 8}, {2, 14, 8, 8}, {14, 14, 8, 8}, {26, 14, 8, 8}}},
      {"covering everything", {{-1, -1, 50, 50}}},
      {"outside the area", {{50, 50, 5, 5}}},
  };
  for (const Case& c : cases) {
    std::vector<Rect> rects = RectsAround(area, c.holes);
    for (const Rect& r : rects) {
      EXPECT_TRUE(r.width > 0 && r.height > 0) << c.name;
      EXPECT_TRUE(r.x >= area.x && r.y >= area.y && r.xMax() <= area.xMax() && r.yMax() <= area.yMax()) << c.name;
    }
    int wrong = 0;
    for (float y = 0.25f; y < area.height; y += 0.5f)
      for (float x = 0.25f; x < area.width; x += 0.5f) {
        int covering = 0;
        for (const Rect& r : rects) covering += Inside(r, x, y);
        bool inHole = false;
        for (const Rect& h : c.holes) inHole |= Inside(h, x, y);
        wrong += covering != (inHole ? 0 : 1);
      }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

// A 64 x 64 tile picture: a rounded square, opaque inside, soft at its rim, clear outside.
std::vector<std::uint8_t> TilePicture() {
  std::vector<std::uint8_t> rgba(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = std::max(0.0f, std::abs(x - 31.5f) - 14), dy = std::max(0.0f, std::abs(y - 31.5f) - 14);
      float d = std::hypot(dx, dy);  // outside the square's flat middle, towards its rounded rim
      std::uint8_t* p = &rgba[(y * 64 + x) * 4];
      p[0] = 200, p[1] = 90, p[2] = 40;
      p[3] = static_cast<std::uint8_t>(d < 12 ? 255 : d < 16 ? 255 * (16 - d) / 4 : 0);
    }
  return rgba;
}

class WallpaperPieceTest : public ::testing::Test {
 public:
  WallpaperPieceTest() {
    root = Rect("Screen", nullptr);
    root->SetSizeDelta({1080, 1920});
    view = Rect("List", root);
    view->Stretch({0, 300}, {0, -230});
    content = Rect("Content", view);
    content->Stretch();
    tile = Rect("Tile", content);
    tile->SetSizeDelta({300, 300});
    tile->SetAnchoredPosition({-170, 100});
    image = tile->gameObject().AddComponent<Image>();
    image->SetSprite(Sprite::Create(device->CreateTexture(64, 64, picture)));
    under = Rect("Under", view)->gameObject().AddComponent<WallpaperPiece>();
    static_cast<RectTransform&>(under->transform()).Stretch();
    under->wallpaper = root;
    under->tiles = content;
  }

  RectTransform* Rect(const std::string& name, RectTransform* parent) {
    return static_cast<RectTransform*>(&GameObject::Create(name, parent, true)->transform());
  }

  // The wallpaper position (0..1 of the screen) a piece draws at a point of its own, if it
  // draws there.
  std::optional<Vec2> DrawnAt(const UIMesh& mesh, Vec2 p, int& covering) const {
    std::optional<Vec2> uv;
    covering = 0;
    for (const UIQuad& q : mesh.quads) {
      engine::Rect r{q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y};
      if (!Inside(r, p.x, p.y)) continue;
      ++covering;
      float s = (p.x - r.x) / r.width, t = (p.y - r.y) / r.height;
      uv = Vec2{q.uvs[0].x + (q.uvs[1].x - q.uvs[0].x) * s, q.uvs[0].y + (q.uvs[3].y - q.uvs[0].y) * t};
    }
    return uv;
  }

  // The tile picture's alpha under a point of the list piece, with the texels a bilinear
  // sample there reads; 0 off the picture.
  int LeastAlphaUnder(Vec2 p) const {
    Vec3 world = under->transform().TransformPoint({p.x, p.y, 0});
    if (!tile->gameObject().activeInHierarchy()) return 0;
    Vec3 local = tile->InverseTransformPoint(world);
    engine::Rect r = tile->rect();
    float u = (local.x - r.x) / r.width * 64 - 0.5f, v = (local.y - r.y) / r.height * 64 - 0.5f;
    int least = 255;
    for (int y : {static_cast<int>(std::floor(v)), static_cast<int>(std::floor(v)) + 1})
      for (int x : {static_cast<int>(std::floor(u)), static_cast<int>(std::floor(u)) + 1}) {
        if (x < 0 || y < 0 || x >= 64 || y >= 64) return 0;
        least = std::min<int>(least, picture[(y * 64 + x) * 4 + 3]);
      }
    return least;
  }

  // Walks the list area: the piece draws the wallpaper's own pixel wherever it draws, once,
  // and leaves out only points the tile hides. Returns how many points it left out.
  int CheckList() {
    UIMesh mesh;
    under->BuildMesh(mesh, {nullptr, 0.5f});
    engine::Rect area = static_cast<RectTransform&>(under->transform()).rect();
    int leftOut = 0;
    for (float y = area.y + 0.7f; y < area.yMax(); y += 3)
      for (float x = area.x + 0.7f; x < area.xMax(); x += 3) {
        int covering = 0;
        std::optional<Vec2> uv = DrawnAt(mesh, {x, y}, covering);
        EXPECT_LE(covering, 1) << "drawn twice at " << x << ", " << y;
        if (!uv) {
          ++leftOut;
          EXPECT_EQ(LeastAlphaUnder({x, y}), 255) << "left out where the tile does not hide it: " << x << ", " << y;
          continue;
        }
        Vec3 world = under->transform().TransformPoint({x, y, 0});
        Vec3 onScreen = root->InverseTransformPoint(world);
        EXPECT_NEAR(uv->x, (onScreen.x + 540) / 1080, 1e-4f);
        EXPECT_NEAR(uv->y, (onScreen.y + 960) / 1920, 1e-4f);
      }
    return leftOut;
  }

  engine::testing::TestWorld tw;
  std::unique_ptr<gpu::NullDevice> device = gpu::NullDevice::Create();
  std::vector<std::uint8_t> picture = TilePicture();
  RectTransform *root = nullptr, *view = nullptr, *content = nullptr, *tile = nullptr;
  Image* image = nullptr;
  WallpaperPiece* under = nullptr;
};

TEST_F(WallpaperPieceTest, LeavesOutOnlyWhatAnOpaqueTileHides) {
  struct Case {
    const char* name;
    std::function<void(WallpaperPieceTest&)> set;
    bool leavesOut;
  } cases[] = {
      {"upright", [](WallpaperPieceTest&) {}, true},
      {"pressed (tinted, still opaque)", [](WallpaperPieceTest& t) { t.image->SetTintColor({0.8f, 0.8f, 0.8f, 1}); }, true},
      {"popping in at half size", [](WallpaperPieceTest& t) { t.tile->SetLocalScale({0.5f, 0.5f, 1}); }, true},
      {"mirrored", [](WallpaperPieceTest& t) { t.tile->SetLocalScale({-1, 1, 1}); }, true},
      {"list scrolled", [](WallpaperPieceTest& t) { t.content->SetAnchoredPosition({0, 415.3f}); }, true},
      {"shaking (turned)", [](WallpaperPieceTest& t) { t.tile->SetLocalEulerAngles({0, 0, 12}); }, false},
      {"half faded", [](WallpaperPieceTest& t) { t.image->SetColor({1, 1, 1, 0.5f}); }, false},
      {"hidden", [](WallpaperPieceTest& t) { t.tile->gameObject().SetActive(false); }, false},
      {"see-through picture",
       [](WallpaperPieceTest& t) { t.image->SetSprite(Sprite::Create(t.device->CreateTexture(64, 64, {}))); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*this);
    int leftOut = CheckList();
    EXPECT_EQ(leftOut > 0, c.leavesOut);
    // Back as built for the next case.
    tile->SetLocalScale({1, 1, 1});
    tile->SetLocalEulerAngles({0, 0, 0});
    tile->gameObject().SetActive(true);
    content->SetAnchoredPosition({0, 0});
    image->SetColor(Color::White());
    image->SetTintColor(Color::White());
    image->SetSprite(Sprite::Create(device->CreateTexture(64, 64, picture)));
  }
}

TEST_F(WallpaperPieceTest, TheStillPieceLeavesOutTheListAreaAndShowsTheWallpaperAroundIt) {
  auto* around = root->gameObject().AddComponent<WallpaperPiece>();
  around->hole = view;
  UIMesh mesh;
  around->BuildMesh(mesh, {nullptr, 0.5f});
  engine::Rect list = view->rect();
  Vec3 listCorner = root->InverseTransformPoint(view->TransformPoint({list.x, list.y, 0}));
  for (float y = -955.5f; y < 960; y += 10)
    for (float x = -535.5f; x < 540; x += 10) {
      int covering = 0;
      std::optional<Vec2> uv = DrawnAt(mesh, {x, y}, covering);
      bool inList = Inside({listCorner.x, listCorner.y, list.width, list.height}, x, y);
      EXPECT_EQ(covering, inList ? 0 : 1) << x << ", " << y;
      if (uv) {
        EXPECT_NEAR(uv->y, (y + 960) / 1920, 1e-4f);
      }
    }
}

}  // namespace
