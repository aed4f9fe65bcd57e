#pragma once
// Scripts for the headless runner: one command a line, '#' starts a comment.
//   wait SECONDS | tap NAME | tap-at X Y | down X Y [F] | move X Y [F] | up [F]
//   drag NAME|X Y  NAME|X Y SECS | swipe X1 Y1 X2 Y2 SECS | screenshot FILE.png | tree
//   cpu-mark   (from here to the next mark or the end: the process's CPU time per frame)
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::testing {

// A place named in a script: an object's name (or path) or a screen point.
struct ScriptPlace {
  std::string name;      // empty when a point is given
  Vec2 point{};
};

struct ScriptCommand {
  enum class Kind { Wait, Tap, TapAt, Down, Move, Up, Drag, Swipe, Screenshot, Tree, CpuMark };
  Kind kind;
  int line = 0;
  float seconds = 0;
  int finger = 0;
  ScriptPlace from, to;
  std::string file;
};

// Parses a whole script; a bad line is logged with its number and skipped.
std::vector<ScriptCommand> ParseScript(const std::string& text);
std::optional<std::vector<ScriptCommand>> LoadScript(const std::string& path);

}  // namespace engine::testing
