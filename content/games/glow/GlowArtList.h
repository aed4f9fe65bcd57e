#pragma once
// The glow games' pictures that come in sets or are shared by several templates: the bake
// draws them and the templates look them up by the same addresses.
#include <string>

namespace content::games::glow {

// The mandala's counts offered, smallest first (3, 5, 7, 9).
inline constexpr int kMandalaCounts = 4;
// "MandalaPetals_5.png": the flower of five petals on the mandala's number toggle.
std::string MandalaPetalsAddress(int count);

// The sub-games the hub switches between: their template names are also the tab names.
inline constexpr const char* kGlowColoringGame = "GlowColoring";
inline constexpr const char* kMirrorColoringGame = "MirrorColoring";
inline constexpr const char* kMandalaArtGame = "MandalaArt";

}  // namespace content::games::glow
