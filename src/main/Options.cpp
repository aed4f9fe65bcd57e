/*
 * Turns the command line into an Options value, or prints the reason to stderr and returns
 * nothing. ParseOptions walks the arguments once, left to right, and stops at the first bad one.
 * Rules that involve several options are checked after the walk, so their order on the command
 * line does not matter. A repeated option takes its last value.
 */
#include "Options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace wendrix {

const char* Usage() {
  return "usage: wendrix [--headless] [--script FILE] [--monkey SECONDS] [--seed N] [--data-dir DIR] [--size WxH]"
         " [--asset-dir DIR] [--scene N]\n"
         "  --fullscreen / --windowed   the window's mode, remembered from now on (F11 switches)\n"
         "  --lock turns the toddler lock on: full screen, keys ignored, quitting through the parental gate\n"
         "  --script and --monkey play in the window too (in real time), which closes after them\n"
         "  --monkey plays at random for that many simulated seconds (after the script, if any),\n"
         "    then goes back to the home screen;\n"
         "    --monkey-game NAME keeps it to one game\n"
         "  --scene 99 opens the engine demo\n";
}

namespace {
// Accepts digits, a lower-case x and digits, each side from 16 to 8192; w and h are written only
// on success. In "1080x1920" the first number must end exactly at the x, and the second at the end
// of the string, so "1080x1920px" fails.
bool ParseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  long a = std::strtol(s.c_str(), &end, 10);
  if (end != s.c_str() + x) return false;
  long b = std::strtol(s.c_str() + x + 1, &end, 10);
  if (*end != '\0' || a < 16 || b < 16 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Captures i by reference, so taking a value also moves the loop past it. Whatever comes next
    // is taken as the value, even if it starts with dashes.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "wendrix: %s needs a value\n%s", what, Usage());
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      const char* v = value("--script");
      if (!v) return std::nullopt;
      o.script = v;
    } else if (a == "--monkey") {
      const char* v = value("--monkey");
      if (!v) return std::nullopt;
      char* end = nullptr;
      double s = std::strtod(v, &end);
      // Written as !(s > 0) so that NaN, which compares false with everything, is refused along
      // with zero, negatives and text with no number in it.
      if (*end != '\0' || !(s > 0) || s > 1e6) {
        std::fprintf(stderr, "wendrix: --monkey takes a number of seconds\n");
        return std::nullopt;
      }
      o.monkeySeconds = s;
    } else if (a == "--monkey-game") {
      const char* v = value("--monkey-game");
      if (!v) return std::nullopt;
      o.monkeyGame = v;
    } else if (a == "--seed") {
      const char* v = value("--seed");
      if (!v) return std::nullopt;
      char* end = nullptr;
      unsigned long s = std::strtoul(v, &end, 10);
      if (*end != '\0') {
        std::fprintf(stderr, "wendrix: --seed takes a whole number\n");
        return std::nullopt;
      }
      o.seed = static_cast<unsigned>(s);
    } else if (a == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--asset-dir") {
      const char* v = value("--asset-dir");
      if (!v) return std::nullopt;
      o.assetDir = v;
    } else if (a == "--size") {
      const char* v = value("--size");
      if (!v) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) {
        std::fprintf(stderr, "wendrix: --size takes WxH, e.g. 1080x1920\n");
        return std::nullopt;
      }
    } else if (a == "--scene") {
      const char* v = value("--scene");
      if (!v) return std::nullopt;
      char* end = nullptr;
      long n = std::strtol(v, &end, 10);
      if (*end != '\0' || n < 0 || n > 1000) {
        std::fprintf(stderr, "wendrix: --scene takes a build index\n");
        return std::nullopt;
      }
      o.scene = static_cast<int>(n);
    } else if (a == "--fullscreen") {
      // Each of the two modes clears the other, so the later one wins and both are never set
      // together.
      o.fullscreen = true;
      o.windowed = false;
    } else if (a == "--windowed") {
      o.windowed = true;
      o.fullscreen = false;
    } else if (a == "--lock") {
      o.lock = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--help" || a == "-h") {
      // Only noted here; the rest of the line is still parsed, and an unknown option after it
      // still fails.
      o.help = true;
    } else {
      std::fprintf(stderr, "wendrix: unknown option %s\n%s", argv[i], Usage());
      return std::nullopt;
    }
  }
  // Has to wait for the end of the loop, because --script or --monkey may come after --headless. A
  // headless run without either would have nothing to play.
  if (o.headless && o.script.empty() && o.monkeySeconds <= 0) {
    std::fprintf(stderr, "wendrix: --headless needs --script FILE or --monkey SECONDS\n%s", Usage());
    return std::nullopt;
  }
  return o;
}

}  // namespace wendrix
