#pragma once
// Pictures of the painting: into the photo gallery when the child finishes, or as PNG
// files under the app's data folder (the level list's thumbnails). A capture draws the
// scene's sprites on the layer asked for, as the main camera sees them, over a plain
// background; the tool panel and other interface stay out of it.
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Image.h"

namespace PaintingGame {

class PaintableScreenshot {
 public:
  static constexpr int kDefaultLayer = 0;
  static constexpr int kColorObjectLayer = 8;  // "ColorObject"
  static constexpr int kFileSize = 1024;
  static inline const std::string kAlbum = "Tossip";

  // What the capture frames: the main camera's view, or (when set) this box of the world,
  // centred and fitted with a margin, so a saved picture shows the painting and not the
  // empty room around it.
  static inline std::optional<engine::Bounds> frame;

  // To the gallery at screen size named by the local time, else 1024 x 1024 into
  // <data>/<folderName>/<fileName>.png. False (logged) when nothing could be saved.
  static bool Save(const std::string& folderName, const std::string& fileName, engine::Color backgroundColor,
                   bool saveToGallery);
  // A screen-sized capture of the "ColorObject" layer as a sprite with a centred pivot.
  static std::shared_ptr<engine::Sprite> SaveTemp(engine::Color backgroundColor);
  // The saved picture as a 1024 x 1024 sprite, or null when there is none.
  static std::shared_ptr<engine::Sprite> Load(const std::string& folderName, const std::string& fileName);
  static void Delete(const std::string& folderName, const std::string& fileName);

  // "yyyyMMddTHHmmss.png" for a local time.
  static std::string GalleryFileName(const std::tm& localTime);
  static std::string FilePath(const std::string& folderName, const std::string& fileName);
  // The sprites of `layer`, drawn into a picture of `width` x `height`.
  static engine::gpu::Image Capture(int width, int height, int layer, engine::Color backgroundColor);
};

}  // namespace PaintingGame
