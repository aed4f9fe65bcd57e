#pragma once
// Gallery for tests: keeps saves in memory and can be told to fail, as a phone does when
// the user refuses the permission.
#include <string>
#include <vector>

#include "engine/platform/PhotoGallery.h"

namespace engine::platform {

class FakePhotoGallery final : public PhotoGallery {
 public:
  struct Saved {
    std::string album;
    std::string fileName;
    std::vector<std::uint8_t> bytes;
  };

  PhotoSaveResult SaveImage(std::span<const std::uint8_t> pngBytes, std::string_view album,
                            std::string_view fileName) override;
  bool CanOpenAppSettings() const override { return _canOpenSettings; }
  bool OpenAppSettings() override;

  const std::vector<Saved>& SavedImages() const { return _saved; }
  int SettingsOpened() const { return _settingsOpened; }
  // An empty reason lets saves succeed again.
  void SetFailure(std::string reason) { _failure = std::move(reason); }
  void SetCanOpenAppSettings(bool can) { _canOpenSettings = can; }

 private:
  std::vector<Saved> _saved;
  std::string _failure;
  bool _canOpenSettings = false;
  int _settingsOpened = 0;
};

}  // namespace engine::platform
