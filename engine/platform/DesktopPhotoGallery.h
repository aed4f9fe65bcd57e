#pragma once
// The desktop gallery: a folder per album under the user's pictures folder.
#include "engine/platform/PhotoGallery.h"

namespace engine::platform {

class DesktopPhotoGallery final : public PhotoGallery {
 public:
  // With no root set, the pictures folder is looked up at each save, so a change of
  // XDG_PICTURES_DIR is followed.
  void SetPicturesRoot(std::filesystem::path root) { _root = std::move(root); }
  std::filesystem::path PicturesRoot() const;

  PhotoSaveResult SaveImage(std::span<const std::uint8_t> pngBytes, std::string_view album,
                            std::string_view fileName) override;
  bool CanOpenAppSettings() const override { return false; }
  bool OpenAppSettings() override;

 private:
  std::filesystem::path _root;
};

}  // namespace engine::platform
