#include "engine/render/gpu/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

extern "C" {
#include <jpeglib.h>
}

namespace engine::gpu {

namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return; we jump back
// to the decoder with the message instead of letting it end the process.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

void OnFatal(j_common_ptr info) {
  auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
  (*info->err->format_message)(info, trap->message);
  std::longjmp(trap->back, 1);
}

void OnWarning(j_common_ptr, int) {}

bool IsJpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

}  // namespace

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
  if (!IsJpeg(bytes)) {
    Log::Error("JPEG decode failed: not a JPEG file");
    return std::nullopt;
  }
  jpeg_decompress_struct info{};
  ErrorTrap trap{};
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = OnFatal;
  trap.manager.emit_message = OnWarning;
  // Everything that must survive the jump lives outside this frame's registers.
  static thread_local Image image;
  image = Image{};
  if (setjmp(trap.back)) {
    jpeg_destroy_decompress(&info);
    Log::Error(std::string("JPEG decode failed: ") + trap.message);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (static_cast<std::uint64_t>(info.image_width) * info.image_height > maxPixels) {
    Log::Error("JPEG decode refused: the picture claims " + std::to_string(info.image_width) + " x " +
               std::to_string(info.image_height) + " pixels, more than the " + std::to_string(maxPixels) + " allowed");
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.rgba.resize(image.ByteSize());
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  while (info.output_scanline < info.output_height) {
    // The file is top row first; images are bottom row first.
    std::size_t row = static_cast<std::size_t>(image.height) - 1 - info.output_scanline;
    JSAMPROW target = image.rgba.data() + row * stride;
    jpeg_read_scanlines(&info, &target, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return std::move(image);
}

std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
  if (IsJpeg(bytes)) return DecodeJpeg(bytes, maxPixels);
  return DecodePng(bytes, maxPixels);
}

}  // namespace engine::gpu
