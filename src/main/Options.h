#pragma once
// Command line of the executable:
//   wendrix [--headless] [--script FILE] [--monkey SECONDS] [--seed N] [--data-dir DIR] [--size WxH] [--asset-dir DIR] [--demo] [--scene N]
#include <optional>
#include <string>

namespace wendrix {

struct Options {
  bool headless = false;
  std::string script;
  double monkeySeconds = 0;  // seeded random play for this long, after the script
  std::string monkeyGame;    // keep the monkey to this game (empty: the whole app)
  unsigned seed = 12345;
  std::string dataDir;
  std::string assetDir;
  int width = 0, height = 0;  // 0: the mode's default
  int scene = 0;              // build index of the first scene (99: the engine demo)
  bool demo = false;  // open the engine demo scene instead of the app
  bool fullscreen = false, windowed = false;  // stored as the window's mode from now on
  bool lock = false;                          // turn the toddler lock on (stored)
  bool help = false;
};

// Parses argv; returns nothing (after printing why) for a bad command line.
std::optional<Options> ParseOptions(int argc, char** argv);
const char* Usage();

}  // namespace wendrix
