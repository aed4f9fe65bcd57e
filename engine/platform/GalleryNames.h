#pragma once
// Album and file names come from game data and user text; these keep them to one harmless
// path component so a save can never land outside the pictures folder.
#include <string>
#include <string_view>

namespace engine::platform {

// Slashes, backslashes, control and reserved characters become "_", runs of dots shrink
// to one, leading and trailing dots and spaces go; an empty result becomes the fallback.
std::string SanitizeGalleryName(std::string_view name, std::string_view fallback);

// "<stem>.png", or "<stem> (n).png" for n > 0; any ".png" the caller gave is not doubled.
std::string GalleryFileName(std::string_view fileName, int duplicate);

}  // namespace engine::platform
