/*
 * Checks the size, runs the drawing on an in-memory cairo surface and writes that surface as PNG;
 * a failure gives false and a message in error.
 */
#include "content/bake/PictureBake.h"

namespace content::bake {

bool RenderPng(PictureSize size, const DrawPicture& draw, const std::string& file, std::string& error) {
  if (size.width <= 0 || size.height <= 0 || size.width > 8192 || size.height > 8192) {
    error =
        "picture size " + std::to_string(size.width) + "x" + std::to_string(size.height) + " is out of range";
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  if (draw) draw(cr, size.width, size.height);
  // Read before the context is destroyed, because cairo keeps the first error there. A surface
  // that could not be created shows up here too, and nothing is written.
  cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_status_t written =
      drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png(surface, file.c_str()) : drawn;
  cairo_surface_destroy(surface);
  if (written != CAIRO_STATUS_SUCCESS) {
    error = std::string("cairo: ") + cairo_status_to_string(written);
    return false;
  }
  return true;
}

}  // namespace content::bake
