#pragma once
// Teaches the asset catalogue to load pictures:
//   "Texture2D"   a PNG as a Texture2D: a GPU texture, whose CPU copy is freed once uploaded
//                 (read back on first pixel access) unless the entry says "readable"
//   "Sprite"      a PNG as a Sprite; the manifest entry may carry "pixelsPerUnit",
//                 "pivot" ([x, y] or {"x", "y"}, fractions from the bottom left), "border"
//                 ([l, b, r, t] or {"left", …}, pixels) and "readable" (keep CPU pixels)
//   "SpriteAtlas" a PNG plus "sprites": [{"name", "rect": [x, y, w, h] (pixels from the
//                 bottom left), optional "pivot", "border", "pixelsPerUnit"}]
// Both entries may say "filterMode" ("Point" or "Bilinear") and "wrapMode" ("Clamp" or
// "Repeat"). A file that is not a readable PNG is logged and yields nothing.
//
// With PictureSize::FitScreen a sprite (not an atlas, not a readable one) is held at the
// size the device's screen shows it (PictureDensity.h): on a 540 x 960 window at half
// its baked width and height, with its pixelsPerUnit and borders halved to match.
namespace engine {

class AssetCatalog;
namespace gpu {
class Device;
}

enum class PictureSize { Baked, FitScreen };

// Textures are made on `device`, which must outlive the catalogue's loads.
void RegisterRenderAssetLoaders(AssetCatalog& catalog, gpu::Device& device, PictureSize size = PictureSize::Baked);
// Textures are made on the device of the render system current when each load runs.
void RegisterRenderAssetLoaders(AssetCatalog& catalog);

}  // namespace engine
