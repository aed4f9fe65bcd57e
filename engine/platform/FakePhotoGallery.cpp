/*
 * Stores each picture in memory, or stores nothing and returns the set reason while a failure is
 * configured.
 */
#include "engine/platform/FakePhotoGallery.h"

#include "engine/core/Log.h"

namespace engine::platform {

PhotoSaveResult FakePhotoGallery::SaveImage(std::span<const std::uint8_t> pngBytes, std::string_view album,
                                            std::string_view fileName) {
  PhotoSaveResult result;
  if (!_failure.empty()) {
    Log::Error("Could not save picture: " + _failure);
    result.error = _failure;
    return result;
  }
  _saved.push_back({std::string(album), std::string(fileName), {pngBytes.begin(), pngBytes.end()}});
  result.saved = true;
  // Only composed for the caller; no file is written there.
  result.path = std::filesystem::path(album) / fileName;
  return result;
}

// Counts only the calls that succeed, so a refused attempt leaves SettingsOpened() unchanged.
bool FakePhotoGallery::OpenAppSettings() {
  if (!_canOpenSettings) return false;
  ++_settingsOpened;
  return true;
}

}  // namespace engine::platform
