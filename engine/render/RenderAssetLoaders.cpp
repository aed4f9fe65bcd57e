/*
 * Reads PNG files and their JSON settings and turns them into textures, sprites and atlases for
 * the asset catalogue. Each loader decodes the file, parses the settings, uploads the picture and
 * returns the asset with its type; on failure it returns an empty asset. The device comes from a
 * function called during each load, so registration can happen before a device exists.
 */
#include "engine/render/RenderAssetLoaders.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/render/PictureDensity.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/Png.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using DeviceSource = std::function<gpu::Device*()>;

// A missing key and a value of another type both give the fallback, so one bad setting does not
// fail the load.
float Number(const Json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// [a, b, …] or {"names"…}: manifests written by hand use lists, the baker writes objects.
bool Floats(const Json& j, const char* key, std::initializer_list<const char*> names, float* out) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  std::size_t i = 0;
  if (it->is_array()) {
    // A list must have the exact length, while an object may leave names out and gets 0 for them.
    // So a pivot of [0.5] falls back to the caller's default, but {"x": 0.5} means (0.5, 0).
    if (it->size() != names.size()) return false;
    for (const Json& v : *it) {
      // Values before a bad one are already written to `out`, so callers must ignore it when this
      // returns false.
      if (!v.is_number()) return false;
      out[i++] = v.get<float>();
    }
    return true;
  }
  if (!it->is_object()) return false;
  for (const char* name : names) out[i++] = Number(*it, name, 0);
  return true;
}

Vec2 Pivot(const Json& j, Vec2 fallback) {
  float v[2];
  return Floats(j, "pivot", {"x", "y"}, v) ? Vec2{v[0], v[1]} : fallback;
}

Vec4 Border(const Json& j) {
  float v[4];
  return Floats(j, "border", {"left", "bottom", "right", "top"}, v) ? Vec4{v[0], v[1], v[2], v[3]} : Vec4{};
}

gpu::TextureOptions Options(const Json& j) {
  gpu::TextureOptions o;
  if (j.value("filterMode", std::string()) == "Point") o.filter = gpu::TextureFilter::Point;
  if (j.value("wrapMode", std::string()) == "Repeat") o.wrap = gpu::TextureWrap::Repeat;
  return o;
}

Json Meta(const AssetLocation& l) {
  // Parsing runs without exceptions: malformed text gives a discarded value, which is no object
  // and so becomes empty settings. Callers rely on getting an object, since value() throws on
  // other JSON types.
  Json j = Json::parse(l.meta.empty() ? std::string("{}") : l.meta, nullptr, false);
  return j.is_object() ? j : Json::object();
}

std::string Stem(const AssetLocation& l) {
  // The address wins over the file path: "toys/ball.png" gives "ball".
  return std::filesystem::path(l.address.empty() ? l.path : l.address).stem().string();
}

// The decoded picture, or nothing with the reason in `error` (the PNG reader logs its own).
std::optional<gpu::Image> ReadPng(const AssetLocation& l, std::string& error) {
  std::ifstream f(l.path, std::ios::binary);
  if (!f) {
    error = "cannot read " + l.path;
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::optional<gpu::Image> image = gpu::DecodePng(bytes);
  if (!image || image->Empty()) {
    error = "not a readable PNG: " + l.path + " (" + l.address + ")";
    return std::nullopt;
  }
  return image;
}

std::shared_ptr<gpu::Texture> Upload(const DeviceSource& device, const gpu::Image& image, const Json& meta,
                                     const std::string& name, std::string& error) {
  // Unlike LoadTexture, which can wait for a device, sprites and atlases need their GPU texture
  // now, so having no device is an error here.
  gpu::Device* d = device();
  if (!d) {
    error = "no graphics device to hold " + name;
    return nullptr;
  }
  auto texture = d->CreateTexture(image, Options(meta));
  if (!texture) {
    error = "texture not created for " + name;
    return nullptr;
  }
  texture->SetName(name);
  return texture;
}

LoadedAsset LoadTexture(const DeviceSource& device, const AssetLocation& l, std::string& error) {
  auto image = ReadPng(l, error);
  if (!image) return {};
  Json meta = Meta(l);
  auto texture = std::make_shared<Texture2D>(std::move(*image));
  texture->name = Stem(l);
  gpu::TextureOptions options = Options(meta);
  texture->SetFilterMode(options.filter);
  texture->SetWrapMode(options.wrap);
  // Without a device yet the texture keeps its pixels and reaches the GPU on first use;
  // once there, only a picture asked to stay readable keeps its CPU copy.
  if (!meta.value("readable", false)) texture->ReleasePixelsOnceUploaded();
  if (gpu::Device* d = device()) texture->Apply(d);
  return {texture, typeid(Texture2D)};
}

// Halves the picture while the screen shows it at half its pixels or fewer; pixelsPerUnit
// and the borders follow, so the sprite keeps its size in the world.
void FitToScreen(gpu::Device* device, gpu::Image& image, float& pixelsPerUnit, Vec4& border) {
  // Without a device there is no screen to fit, and the picture stays whole.
  int reduction = device ? PictureReduction(device->FrameWidth(), device->FrameHeight()) : 1;
  // With a reduction of 4, a 200 x 150 picture is halved to 100 x 75 and stops there, as 75 is
  // odd. At 125 pixels per unit it becomes 62.5, and the width stays 1.6 units.
  for (; reduction > 1 && image.width % 2 == 0 && image.height % 2 == 0; reduction /= 2) {
    image = HalveImage(image);
    pixelsPerUnit /= 2;
    border = {border.x / 2, border.y / 2, border.z / 2, border.w / 2};
  }
}

LoadedAsset LoadSprite(const DeviceSource& device, PictureSize size, const AssetLocation& l, std::string& error) {
  auto image = ReadPng(l, error);
  if (!image) return {};
  Json meta = Meta(l);
  std::string name = Stem(l);
  float pixelsPerUnit = Number(meta, "pixelsPerUnit", 125);
  Vec4 border = Border(meta);
  bool readable = meta.value("readable", false);
  // Fitting comes before the upload and the sprite's creation, because both use the changed
  // picture, density and borders. Readable sprites are left out, so their CPU pixels keep the
  // baked size.
  if (size == PictureSize::FitScreen && !readable) FitToScreen(device(), *image, pixelsPerUnit, border);
  auto texture = Upload(device, *image, meta, name, error);
  if (!texture) return {};
  auto sprite = Sprite::Create(texture, {}, Pivot(meta, {0.5f, 0.5f}), pixelsPerUnit, border);
  sprite->name = name;
  // The pixels are moved away only after the upload has read them.
  if (readable) sprite->pixels = std::make_shared<const gpu::Image>(std::move(*image));
  return {sprite, typeid(Sprite)};
}

LoadedAsset LoadAtlas(const DeviceSource& device, const AssetLocation& l, std::string& error) {
  auto image = ReadPng(l, error);
  if (!image) return {};
  Json meta = Meta(l);
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = Stem(l);
  atlas->texture = Upload(device, *image, meta, atlas->name, error);
  // The sprites cut below all share this texture, so without it nothing can be built.
  if (!atlas->texture) return {};
  float ppu = Number(meta, "pixelsPerUnit", 125);
  auto list = meta.find("sprites");
  // A missing list fails the whole atlas, whereas a bad entry in it costs just that entry.
  if (list == meta.end() || !list->is_array()) {
    error = "sprite atlas without a sprite list: " + l.address;
    return {};
  }
  for (const Json& s : *list) {
    float r[4];
    // The name is fetched as raw JSON first, so a number there leads to the warning below and not
    // to an exception.
    if (!s.is_object() || !s.value("name", Json()).is_string() ||
        !Floats(s, "rect", {"x", "y", "width", "height"}, r) || r[2] <= 0 || r[3] <= 0) {
      Log::Warning("Sprite atlas " + l.address + ": an entry without a name or a rect is skipped");
      continue;
    }
    // Density falls back in steps: the entry's own value, then the atlas's, then 125.
    auto sprite = Sprite::Create(atlas->texture, {r[0], r[1], r[2], r[3]}, Pivot(s, {0.5f, 0.5f}),
                                 Number(s, "pixelsPerUnit", ppu), Border(s));
    sprite->name = s["name"].get<std::string>();
    atlas->sprites.push_back(std::move(sprite));
  }
  return {atlas, typeid(SpriteAtlas)};
}

void Register(AssetCatalog& catalog, DeviceSource device, PictureSize size) {
  // Each lambda keeps its own copy of the device function, which therefore outlives this call.
  catalog.RegisterLoader(
      "Texture2D", [device](const AssetLocation& l, std::string& e) { return LoadTexture(device, l, e); });
  catalog.RegisterLoader(
      "Sprite", [device, size](const AssetLocation& l, std::string& e) { return LoadSprite(device, size, l, e); });
  catalog.RegisterLoader(
      "SpriteAtlas", [device](const AssetLocation& l, std::string& e) { return LoadAtlas(device, l, e); });
}

}  // namespace

void RegisterRenderAssetLoaders(AssetCatalog& catalog, gpu::Device& device, PictureSize size) {
  gpu::Device* d = &device;
  Register(catalog, [d] { return d; }, size);
}

void RegisterRenderAssetLoaders(AssetCatalog& catalog) {
  // The lookup waits until a load runs. If no render system has a device by then, textures still
  // load but sprites and atlases report an error. Sprites stay at their baked size on this path.
  Register(catalog, [] { return RenderSystem::CurrentDevice(); }, PictureSize::Baked);
}

}  // namespace engine
