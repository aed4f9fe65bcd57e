#pragma once
// Turns a registered drawing into a PNG file.
#include <string>

#include "content/bake/AssetRegistry.h"

namespace content::bake {

// Draws on a transparent ARGB canvas and writes it as PNG (straight alpha, no timestamp,
// so the same drawing always gives the same bytes).
bool RenderPng(PictureSize size, const DrawPicture& draw, const std::string& file, std::string& error);

}  // namespace content::bake
