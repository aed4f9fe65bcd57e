/*
 * Turns a libav return code into text, or into its bare number when av_strerror fails.
 */
#include "engine/video/LibavHandles.h"

namespace engine::video {

std::string LibavError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  if (Libav().av_strerror(code, text, sizeof text) < 0) return "libav error " + std::to_string(code);
  return text;
}

}  // namespace engine::video
