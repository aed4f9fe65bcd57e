/*
 * Subscribes to the engine log on construction and unsubscribes on destruction, keeping the lines
 * in between in arrival order. A test creates it before the code under test logs, then queries it
 * with Has or Lines.
 */
#pragma once
// Collects engine log lines for the life of the object.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::platform::testing {

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture() {
    _id = Log::Lines().Add([this](LogLevel level, const std::string& text) {
      _lines.push_back({level, text});
    });
  }
  ~LogCapture() { Log::Lines().Remove(_id); }
  // The listener holds this object's address, so a copy would receive no lines and would remove
  // the same id a second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Has(LogLevel level, const std::string& part) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& l) {
      return l.level == level && l.text.find(part) != std::string::npos;
    });
  }
  const std::vector<Line>& Lines() const { return _lines; }

 private:
  std::vector<Line> _lines;
  std::uint64_t _id = 0;
};

}  // namespace engine::platform::testing
