#pragma once
// The manifest the asset catalogue reads: {"assets": [ {address, labels, type, path, …} ]}.
// Sprites add width, height, pixelsPerUnit, pivot {x, y} and, when 9-sliced, border
// {left, bottom, right, top} in pixels; films add width, height, frameRate and duration.
#include <string>
#include <vector>

#include "content/bake/BakeEntry.h"

namespace content::bake {

// Pretty-printed JSON text, entries in the order given.
std::string ManifestText(const std::vector<const BakeEntry*>& entries);

}  // namespace content::bake
