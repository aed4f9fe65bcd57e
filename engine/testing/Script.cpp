/*
 * Turns script text into a list of commands. ParseScript cuts the text into lines, strips comments
 * and splits on whitespace; ParseLine then chooses the command by its first word and checks the
 * arguments. A line that fails gives an error text for the log and parsing goes on, so one mistake
 * does not cost the rest of the script. LoadScript only adds reading the file, and its empty
 * result means that the file could not be opened, not that a line was bad.
 */
#include "engine/testing/Script.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::testing {

namespace {
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be consumed and the value finite, so "1.5x", "inf" and "nan" are refused.
// `out` is overwritten even on failure.
bool Number(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// Accepts 0 to 9 only, the finger range; `out` is untouched on failure.
bool Integer(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || !end || *end != '\0' || v < 0 || v > 9) return false;
  out = static_cast<int>(v);
  return true;
}

// Reads NAME or X Y at words[i]; advances i.
bool Place(const std::vector<std::string>& w, std::size_t& i, ScriptPlace& out) {
  if (i >= w.size()) return false;
  float x, y;
  // Two numbers in a row make a point; otherwise a single word is taken as a name, even if it is a
  // number.
  if (i + 1 < w.size() && Number(w[i], x) && Number(w[i + 1], y)) {
    out.point = {x, y};
    i += 2;
    return true;
  }
  out.name = w[i++];
  return true;
}

std::optional<ScriptCommand> ParseLine(const std::vector<std::string>& w, int lineNo, std::string& error) {
  using K = ScriptCommand::Kind;
  // The branches below set the kind; fields they leave alone keep their defaults, such as finger
  // 0.
  ScriptCommand c{K::Wait, lineNo};
  const std::string& verb = w[0];
  // `n` counts the verb too, so want(1) means no arguments.
  auto want = [&](std::size_t n) {
    if (w.size() == n) return true;
    error = verb + " takes " + std::to_string(n - 1) + " argument(s)";
    return false;
  };
  if (verb == "wait") {
    if (w.size() != 2 || !Number(w[1], c.seconds) || c.seconds < 0) {
      error = "wait needs SECONDS (0 or more)";
      return std::nullopt;
    }
    return c;
  }
  if (verb == "tap") {
    if (w.size() < 2) return error = "tap needs a name", std::nullopt;
    c.kind = K::Tap;
    // Names may contain spaces ("Animal Calling").
    for (std::size_t i = 1; i < w.size(); ++i) c.from.name += (i > 1 ? " " : "") + w[i];
    return c;
  }
  if (verb == "tap-at" || verb == "down" || verb == "move") {
    c.kind = verb == "tap-at" ? K::TapAt : verb == "down" ? K::Down : K::Move;
    float x, y;
    // A fourth word is the finger, which tap-at never accepts.
    bool fingerOk = verb != "tap-at" && w.size() == 4 && Integer(w[3], c.finger);
    if (!(w.size() == 3 || fingerOk) || !Number(w[1], x) || !Number(w[2], y))
      return error = verb + " needs X Y" + (verb == "tap-at" ? "" : " [FINGER 0-9]"), std::nullopt;
    c.from.point = {x, y};
    return c;
  }
  if (verb == "up") {
    c.kind = K::Up;
    if (w.size() > 2 || (w.size() == 2 && !Integer(w[1], c.finger))) return error = "up takes [FINGER 0-9]", std::nullopt;
    return c;
  }
  if (verb == "drag" || verb == "swipe") {
    c.kind = verb == "drag" ? K::Drag : K::Swipe;
    std::size_t i = 1;
    // Place moves `i` past one word or two, so after both places `i` must stand on the last word,
    // the seconds. In "drag Play 100 200 1" the name takes word 1, the point takes words 2 and 3,
    // and word 4 is the duration.
    bool ok = Place(w, i, c.from) && Place(w, i, c.to) && i + 1 == w.size() && Number(w[i], c.seconds) &&
              c.seconds >= 0;
    // A swipe takes points only, though Place would also have accepted names.
    if (c.kind == K::Swipe && (!c.from.name.empty() || !c.to.name.empty())) ok = false;
    if (!ok) return error = verb + (verb == "drag" ? " needs FROM TO SECONDS" : " needs X1 Y1 X2 Y2 SECONDS"), std::nullopt;
    return c;
  }
  if (verb == "screenshot") {
    if (!want(2)) return std::nullopt;
    c.kind = K::Screenshot;
    c.file = w[1];
    return c;
  }
  if (verb == "tree") {
    if (!want(1)) return std::nullopt;
    c.kind = K::Tree;
    return c;
  }
  if (verb == "cpu-mark") {
    if (!want(1)) return std::nullopt;
    c.kind = K::CpuMark;
    return c;
  }
  error = "unknown command '" + verb + "'";
  return std::nullopt;
}
}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    // Cutting before the split lets a comment follow a command on the same line.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    auto w = Words(line);
    // ParseLine reads w[0], so lines without words must not reach it.
    if (w.empty()) continue;
    std::string error;
    if (auto c = ParseLine(w, lineNo, error))
      out.push_back(*c);
    else
      Log::Error("Script line " + std::to_string(lineNo) + ": " + (error.empty() ? "bad arguments" : error) +
                 " (skipped)");
  }
  return out;
}

std::optional<std::vector<ScriptCommand>> LoadScript(const std::string& path) {
  std::ifstream f(path);
  if (!f) {
    Log::Error("Cannot open script " + path);
    return std::nullopt;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return ParseScript(ss.str());
}

}  // namespace engine::testing
