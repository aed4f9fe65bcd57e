#pragma once
// One file the bake writes, with everything the manifest says about it. The registry
// makes these; the baker runs their writers and lists the ones that succeeded.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/bake/SpriteSettings.h"

namespace content::bake {

using Labels = std::vector<std::string>;

struct PictureSize {
  int width = 0;   // pixels
  int height = 0;  // pixels
};

// Extra facts a film's manifest entry carries so the player can size its screen first.
struct FilmFacts {
  int width = 0, height = 0;  // pixels
  double frameRate = 0;       // frames per second
  double duration = 0;        // seconds
};

struct BakeEntry {
  std::string address;                   // what the game asks the catalogue for, e.g. "PlayButton.png"
  Labels labels;                         // "Sprites", "Audios", "Json", …
  std::string type;                      // "Texture2D", "Sprite", "AudioClip", "TextAsset" or "VideoClip"
  std::string path;                      // relative to the asset folder, "/" separated
  PictureSize size;                      // pictures only
  std::optional<SpriteSettings> sprite;  // sprites only
  std::optional<FilmFacts> film;         // films only
  // Heavier jobs start first so a long one does not run alone at the end.
  int cost = 1;
  // Writes the complete file at `file`; on failure says why in `error`.
  std::function<bool(const std::string& file, std::string& error)> write;
};

}  // namespace content::bake
