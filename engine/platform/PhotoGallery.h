#pragma once
// The user's photo gallery: pictures the child painted are saved into an album there.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine::platform {

struct PhotoSaveResult {
  bool saved = false;
  std::filesystem::path path;  // where the picture landed
  std::string error;           // why it did not, when it did not
};

class PhotoGallery {
 public:
  virtual ~PhotoGallery() = default;
  // Never replaces an existing picture: a taken name gets " (1)", " (2)", ... added.
  virtual PhotoSaveResult SaveImage(std::span<const std::uint8_t> pngBytes, std::string_view album,
                                    std::string_view fileName) = 0;
  // Phones can send the user to the app's permission settings after a refusal; desktops cannot.
  virtual bool CanOpenAppSettings() const = 0;
  virtual bool OpenAppSettings() = 0;
};

}  // namespace engine::platform
