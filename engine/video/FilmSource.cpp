/*
 * Keeps the decoder program's name for the whole process and picks the film source by it: an empty
 * name gives an InProcessFilm, any other a FilmProcess.
 */
#include "engine/video/FilmSource.h"

#include "engine/video/FilmProcess.h"
#include "engine/video/InProcessFilm.h"

namespace engine::video {
namespace {
std::string& Program() {
  static std::string program;
  return program;
}
}  // namespace

void DecodeFilmsIn(std::string program) { Program() = std::move(program); }
const std::string& FilmDecoderProgram() { return Program(); }

std::unique_ptr<FilmSource> NewFilmSource() {
  if (Program().empty()) return std::make_unique<InProcessFilm>();
  return std::make_unique<FilmProcess>(Program());
}

}  // namespace engine::video
