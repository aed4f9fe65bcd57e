/*
 * Converts between PNG bytes and bottom-up RGBA images, in memory or through files. Decoding reads
 * the header, checks the claimed size and only then allocates and reads pixels; encoding asks
 * libpng for the size before it writes. The file functions wrap the memory ones, and both
 * directions pass the same negative stride, which keeps pictures upright.
 */
#include "engine/render/gpu/Png.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine::gpu {

namespace {

// A negative stride tells libpng that the first row in memory is the bottom one, which
// is exactly how our images are laid out.
png_int_32 BottomUpStride(int width) { return -static_cast<png_int_32>(width) * 4; }

}  // namespace

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
  if (bytes.empty()) {
    Log::Error("PNG decode failed: no data");
    return std::nullopt;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    Log::Error(std::string("PNG decode failed: ") + png.message);
    return std::nullopt;
  }
  // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the check.
  if (static_cast<std::uint64_t>(png.width) * png.height > maxPixels) {
    Log::Error("PNG decode refused: the picture claims " + std::to_string(png.width) + " x " +
               std::to_string(png.height) + " pixels, more than the " + std::to_string(maxPixels) + " allowed");
    // Reading the header left libpng holding its read state; stopping before the finish call means
    // it must be freed here.
    png_image_free(&png);
    return std::nullopt;
  }
  // Set between the two read calls: the header read fills in the file's own format, and this one
  // makes libpng convert to four bytes per pixel, as the stride assumes.
  png.format = PNG_FORMAT_RGBA;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), BottomUpStride(image.width), nullptr)) {
    Log::Error(std::string("PNG decode failed: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::optional<Image> LoadPngFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("PNG file could not be opened: " + path);
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto image = DecodePng(bytes);
  if (!image) Log::Error("PNG file could not be read: " + path);
  return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  // libpng is given no buffer length, so a short one would be read past its end.
  if (image.Empty() || image.rgba.size() < image.ByteSize()) {
    Log::Error("PNG encode failed: image is empty or its pixel buffer is short");
    return {};
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_int_32 stride = BottomUpStride(image.width);
  // With no output buffer this call only computes the size needed.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), stride, nullptr)) {
    Log::Error(std::string("PNG encode failed: ") + png.message);
    return {};
  }
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), stride, nullptr)) {
    Log::Error(std::string("PNG encode failed: ") + png.message);
    return {};
  }
  // The second call sets size to the bytes really written, so any slack is cut off.
  out.resize(size);
  return out;
}

bool SavePngFile(const std::string& path, const Image& image) {
  std::vector<std::uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) return false;
  std::string temp = path + ".tmp";
  {
    // The inner scope closes the stream, flushing it, before the rename below.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      Log::Error("PNG file could not be written: " + path);
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("PNG file could not be moved into place: " + path);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace engine::gpu
