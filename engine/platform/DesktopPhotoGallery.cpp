/*
 * Saves PNG data as a new file in an album folder, never replacing one that exists. SaveImage
 * checks the data, makes the folder, then tries numbered names until CreateNew claims a free one
 * and WriteAll fills it. Failures pass through Failed, which logs the reason and returns it in the
 * result.
 */
#include "engine/platform/DesktopPhotoGallery.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/GalleryNames.h"
#include "engine/platform/PicturesFolder.h"

namespace engine::platform {
namespace fs = std::filesystem;

namespace {

// Bounds the search for a free name, so a crowded folder ends in an error.
constexpr int kMaxDuplicates = 10000;

PhotoSaveResult Failed(std::string reason) {
  Log::Error("Could not save picture: " + reason);
  PhotoSaveResult result;
  result.error = std::move(reason);
  return result;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than it is offered: if 60 of 100 go out, the next call starts at
    // offset 60 with 40 left.
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Creates the file only if the name is free (O_EXCL), so two saves racing for one name
// cannot overwrite each other. Returns -1 with errno EEXIST when the name is taken.
int CreateNew(const fs::path& file) {
  return open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

}  // namespace

fs::path DesktopPhotoGallery::PicturesRoot() const { return _root.empty() ? FindPicturesFolder() : _root; }

PhotoSaveResult DesktopPhotoGallery::SaveImage(std::span<const std::uint8_t> pngBytes, std::string_view album,
                                               std::string_view fileName) {
  if (pngBytes.empty()) return Failed("there is no image data");
  // The size test comes first because png_sig_cmp reads 8 bytes. Only the signature is compared;
  // the rest of the image is not decoded.
  if (pngBytes.size() < 8 || png_sig_cmp(pngBytes.data(), 0, 8) != 0)
    return Failed("the data is not a PNG image");

  fs::path folder = PicturesRoot() / SanitizeGalleryName(album, "Album");
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The folder's existence decides, so an album left from an earlier save is fine.
  if (!fs::is_directory(folder, ec))
    return Failed("the album folder " + folder.string() + " could not be created");

  for (int duplicate = 0; duplicate < kMaxDuplicates; ++duplicate) {
    fs::path file = folder / GalleryFileName(fileName, duplicate);
    int fd = CreateNew(file);
    // errno is copied at once, before another call can change it.
    int error = errno;
    // Only a taken name moves on to the next number; other errors, such as a missing permission,
    // end the save.
    if (fd < 0 && error == EEXIST) continue;
    if (fd < 0) return Failed(file.string() + " could not be created: " + std::strerror(error));
    bool ok = WriteAll(fd, pngBytes);
    // close stands on the left of && so that it runs even after a failed write, and its own
    // failure also counts, since it can report a delayed write error.
    ok = (close(fd) == 0) && ok;
    if (!ok) {
      unlink(file.c_str());  // half a picture would show up broken in the gallery
      return Failed(file.string() + " could not be written");
    }
    Log::Info("Saved picture " + file.string());
    return {true, file, {}};
  }
  return Failed("every name for the picture in " + folder.string() + " is taken");
}

bool DesktopPhotoGallery::OpenAppSettings() {
  Log::Warning("App settings cannot be opened on a desktop");
  return false;
}

}  // namespace engine::platform
