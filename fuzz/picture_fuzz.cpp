// PNG and JPEG decoding, with the size check before any pixel is allocated.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzLog.h"
#include "engine/render/gpu/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietLogs();
  constexpr std::uint64_t kLimit = 1024 * 1024;
  auto image = engine::gpu::DecodePicture(std::span<const std::uint8_t>(data, size), kLimit);
  if (image && (static_cast<std::uint64_t>(image->width) * image->height > kLimit || image->rgba.size() < image->ByteSize()))
    __builtin_trap();
  return 0;
}
