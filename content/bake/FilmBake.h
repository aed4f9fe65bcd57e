#pragma once
// Turns a registered film into an MP4 file.
#include <string>

#include "content/bake/VideoSpec.h"

namespace content::bake {

bool WriteFilm(const VideoSpec& film, const std::string& file, std::string& error);

}  // namespace content::bake
