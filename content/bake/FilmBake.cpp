/*
 * Renders a film frame by frame onto one reused cairo surface and feeds pictures and sound to a
 * video writer. Each round clears the surface, draws, converts the pixels to RGBA and writes the
 * frame, followed by its share of the samples. The first failed write ends the loop, and the file
 * counts as made only once Finish succeeds.
 */
#include "content/bake/FilmBake.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "content/video/VideoWriter.h"

namespace content::bake {
namespace {

// cairo keeps premultiplied native-endian ARGB; the writer wants straight RGBA bytes.
void CopyAsRgba(cairo_surface_t* surface, int width, int height, std::vector<std::uint8_t>& rgba) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // Rows are located by cairo's stride, which may exceed width * 4, while the output is packed
    // without gaps.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    std::uint8_t* out = &rgba[static_cast<std::size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      // Undoes the premultiplying with rounding: alpha 128 and stored red 64 give (16320 + 64) /
      // 128 = 128. Opaque pixels need no change, and alpha 0 would divide by zero. The cap at 255
      // keeps the value within a byte.
      if (a != 0 && a != 255) {
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
      }
      out[x * 4 + 0] = static_cast<std::uint8_t>(r);
      out[x * 4 + 1] = static_cast<std::uint8_t>(g);
      out[x * 4 + 2] = static_cast<std::uint8_t>(b);
      out[x * 4 + 3] = static_cast<std::uint8_t>(a);
    }
  }
}

}  // namespace

bool WriteFilm(const VideoSpec& film, const std::string& file, std::string& error) {
  const auto& s = film.settings;
  if (film.frameCount <= 0 || !film.drawFrame) {
    error = "the film has no pictures";
    return false;
  }
  std::vector<float> sound;
  // The whole soundtrack is made before the first frame and then handed out in slices.
  if (s.withAudio && film.stereoSound) sound = film.stereoSound();
  content::video::VideoWriter writer;
  if (!writer.Open(file, s)) {
    error = "the video writer could not open the file";
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.width, s.height);
  std::vector<std::uint8_t> rgba;
  bool ok = true;
  // Sound goes in beside the picture it belongs to, so the muxer never holds much.
  std::size_t soundAt = 0;
  for (int f = 0; f < film.frameCount && ok; ++f) {
    cairo_t* cr = cairo_create(surface);
    // The surface still holds the previous frame, so it is wiped to transparent before the normal
    // operator is put back for drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    film.drawFrame(cr, f, s.width, s.height);
    cairo_destroy(cr);
    // Cairo requires a flush before its pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface);
    CopyAsRgba(surface, s.width, s.height, rgba);
    ok = writer.WriteFrame(rgba);
    if (ok && s.withAudio) {
      // Sample boundaries are worked out from the frame number so rounding never drifts.
      std::size_t soundEnd =
          static_cast<std::size_t>(static_cast<long long>(f + 1) * s.audioSampleRate / s.frameRate) * 2;
      // At 44100 Hz and 24 frames per second the first two frames end at samples 1837 and 3675, so
      // their chunks hold 3674 and 3676 floats, two per sample. The zero fill turns a short or
      // absent soundtrack into silence, and sound beyond the last frame is dropped.
      std::vector<float> chunk(soundEnd - soundAt, 0.0f);
      for (std::size_t i = 0; i < chunk.size() && soundAt + i < sound.size(); ++i)
        chunk[i] = sound[soundAt + i];
      soundAt = soundEnd;
      ok = writer.WriteAudio(chunk);
    }
  }
  cairo_surface_destroy(surface);
  if (!ok || !writer.Finish()) {
    error = "the video writer failed";
    return false;
  }
  return true;
}

}  // namespace content::bake
