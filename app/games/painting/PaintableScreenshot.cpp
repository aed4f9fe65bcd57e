/*
 * Draws the sprites of one layer into a texture and turns the pixels into a PNG file, a gallery
 * picture or a sprite in memory. Save and SaveTemp both go through Capture, which sorts the
 * sprites with Before and frames them with ViewFor. FilePath gives Save, Load and Delete the same
 * place on disk, so the same folder and name lead back to the same picture.
 */
#include "app/games/painting/PaintableScreenshot.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/Png.h"

namespace PaintingGame {

namespace {

struct View {
  float cx = 0, cy = 0, halfWidth = 1, halfHeight = 1;
};

// A set frame wins over the main camera; with neither, the view is one unit to each side of the
// origin vertically.
View ViewFor(int width, int height) {
  View v;
  float aspect = height > 0 ? static_cast<float>(width) / height : 1;
  engine::Camera* cam = engine::Camera::main();
  if (PaintableScreenshot::frame) {
    const engine::Bounds& b = *PaintableScreenshot::frame;
    constexpr float kMargin = 1.08f;
    v.cx = b.center.x;
    v.cy = b.center.y;
    // Takes the larger need so the whole box fits both ways. With aspect 2 and extents 4 by 1,
    // max(1, 4 / 2) = 2, and the margin makes the half height 2.16 and the half width 4.32.
    v.halfHeight = std::max(b.extents.y, b.extents.x / aspect) * kMargin;
  } else if (cam) {
    engine::Vec3 p = cam->transform().position();
    v.cx = p.x;
    v.cy = p.y;
    v.halfHeight = cam->orthographicSize;
  }
  v.halfWidth = v.halfHeight * aspect;
  return v;
}

// Sorts by sorting layer, then order, then depth. Sprites equal in all three compare false both
// ways, and the stable sort leaves them in the order they were found.
bool Before(engine::SpriteRenderer* a, engine::SpriteRenderer* b) {
  if (a->sortingLayerID() != b->sortingLayerID()) return a->sortingLayerID() < b->sortingLayerID();
  if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
  return a->transform().position().z > b->transform().position().z;  // farther first
}

void DrawSprite(engine::SpriteRenderer& r) {
  const auto& sprite = r.sprite();
  if (!sprite) return;
  engine::Mesh quad = engine::Mesh::Quad(sprite->LocalRect());
  engine::Rect uv = sprite->UV();
  // Moves the quad's 0 to 1 coordinates into the sprite's part of the texture: with uv.x 0.5 and
  // width 0.25, the right edge becomes 0.75.
  for (engine::Vec2& t : quad.uv) t = {uv.x + t.x * uv.width, uv.y + t.y * uv.height};
  quad.colors.assign(quad.vertices.size(), r.color());
  // This is a copy, so setting the texture leaves the renderer's material alone. A paintable's
  // copy brings its _OverlayTex along, which is how the paint gets into the picture.
  engine::gpu::Material material = r.material() ? *r.material() : engine::DefaultSpriteMaterial();
  material.SetMainTexture(sprite->texture);
  engine::Graphics::DrawMeshNow(quad, r.transform().localToWorldMatrix(), material);
}

std::filesystem::path DataPath() { return engine::platform::Services::Folders().PersistentDataPath(); }

}  // namespace

engine::gpu::Image PaintableScreenshot::Capture(int width, int height, int layer, engine::Color backgroundColor) {
  // Without a device or with an empty size the result is an empty image.
  if (!engine::RenderSystem::CurrentDevice() || width <= 0 || height <= 0) return {};
  auto target = std::make_shared<engine::RenderTexture>(width, height, 0);
  std::shared_ptr<engine::RenderTexture> previous = engine::Graphics::activeTarget();
  engine::Graphics::SetRenderTarget(target);
  engine::Graphics::ClearRenderTarget(true, true, backgroundColor);
  View v = ViewFor(width, height);
  engine::Graphics::SetViewProjection(engine::Mat4::Ortho(v.cx - v.halfWidth, v.cx + v.halfWidth, v.cy - v.halfHeight,
                                                          v.cy + v.halfHeight, -1000, 1000));
  std::vector<engine::SpriteRenderer*> sprites;
  // layer is a single layer number compared for equality, not a mask.
  for (engine::SpriteRenderer* r : engine::World::Current().FindObjectsOfType<engine::SpriteRenderer>())
    if (r->isActiveAndEnabled() && r->gameObject().layer() == layer) sprites.push_back(r);
  std::stable_sort(sprites.begin(), sprites.end(), Before);
  for (engine::SpriteRenderer* r : sprites) DrawSprite(*r);
  engine::Graphics::SetRenderTarget(previous);
  // The pixels must be read before Release gives up the texture.
  engine::gpu::Image pixels = target->ReadPixels();
  target->Release();
  // The capture is a picture, not a layer: it is opaque everywhere.
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
  return pixels;
}

std::string PaintableScreenshot::GalleryFileName(const std::tm& t) {
  char name[80];
  // tm_year counts from 1900 and tm_mon from 0, hence the additions. The fixed widths make names
  // sort by time; two pictures taken in the same second get the same name.
  std::snprintf(name, sizeof name, "%04d%02d%02dT%02d%02d%02d.png", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return name;
}

std::string PaintableScreenshot::FilePath(const std::string& folderName, const std::string& fileName) {
  // Folder "Mix/Bear" and file "Bear" give "Mix/Bear/Bear.png" under the data folder.
  return (DataPath() / folderName / (fileName + ".png")).string();
}

bool PaintableScreenshot::Save(const std::string& folderName, const std::string& fileName,
                               engine::Color backgroundColor, bool saveToGallery) {
  // Only the file route needs a folder, and it is made before the capture so a failure costs no
  // drawing. That route saves a square of kFileSize, the gallery route the whole frame.
  if (!saveToGallery && !engine::platform::AppFolders::EnsureFolder(DataPath() / folderName)) return false;
  engine::PixelSize screen = engine::RenderSystem::CurrentFrameSize();
  int w = saveToGallery ? screen.x : kFileSize, h = saveToGallery ? screen.y : kFileSize;
  engine::gpu::Image pixels = Capture(w, h, kDefaultLayer, backgroundColor);
  if (!saveToGallery) {
    bool ok = !pixels.Empty() && engine::gpu::SavePngFile(FilePath(folderName, fileName), pixels);
    if (!ok) engine::Log::Warning("Unable to save picture " + FilePath(folderName, fileName));
    return ok;
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own struct instead of a buffer shared by the process.
  localtime_r(&now, &local);
  std::vector<std::uint8_t> png = engine::gpu::EncodePng(pixels);
  engine::platform::PhotoSaveResult result;
  // An empty encoding is not sent to the gallery, and result keeps its initial value.
  if (!png.empty()) result = engine::platform::Services::Gallery().SaveImage(png, kAlbum, GalleryFileName(local));
  if (!result.saved) engine::Log::Warning("Unable to take screenshot");
  else engine::Log::Info("Painting saved to the gallery: " + result.path.string());
  return result.saved;
}

std::shared_ptr<engine::Sprite> PaintableScreenshot::SaveTemp(engine::Color backgroundColor) {
  engine::PixelSize screen = engine::RenderSystem::CurrentFrameSize();
  // Uses kColorObjectLayer where Save uses kDefaultLayer, and writes no file: the sprite lives
  // only as a texture.
  engine::gpu::Image pixels = Capture(screen.x, screen.y, kColorObjectLayer, backgroundColor);
  engine::gpu::Device* device = engine::RenderSystem::CurrentDevice();
  if (pixels.Empty() || !device) return nullptr;
  return engine::Sprite::Create(device->CreateTexture(pixels));
}

std::shared_ptr<engine::Sprite> PaintableScreenshot::Load(const std::string& folderName, const std::string& fileName) {
  std::error_code ec;
  const std::string path = FilePath(folderName, fileName);
  engine::gpu::Device* device = engine::RenderSystem::CurrentDevice();
  // A missing file, no device and an unreadable PNG all give null, which the level selection
  // answers with the category's image.
  if (!std::filesystem::exists(path, ec) || !device) return nullptr;
  auto image = engine::gpu::LoadPngFile(path);
  if (!image) return nullptr;
  // The rect relies on the file being the kFileSize square that Save writes.
  auto sprite = engine::Sprite::Create(device->CreateTexture(*image), engine::Rect{0, 0, kFileSize, kFileSize});
  sprite->name = fileName;
  return sprite;
}

void PaintableScreenshot::Delete(const std::string& folderName, const std::string& fileName) {
  std::error_code ec;
  // With the error code remove does not throw, and a file that is not there is no error. The
  // folder stays.
  std::filesystem::remove(FilePath(folderName, fileName), ec);
}

}  // namespace PaintingGame
