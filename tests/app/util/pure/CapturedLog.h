/*
 * Subscribes to the log on construction, sorts incoming lines into warnings and others, and
 * unsubscribes on destruction.
 */
#pragma once
// Collects the engine's log lines written while it lives.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace wendrix_test {

class CapturedLog {
 public:
  CapturedLog()
      : _id(engine::Log::Lines().Add([this](engine::LogLevel level, const std::string& text) {
          if (level == engine::LogLevel::Warning)
            warnings.push_back(text);
          else
            others.push_back(text);
        })) {}
  ~CapturedLog() { engine::Log::Lines().Remove(_id); }
  // The handler holds this object's address, so a copy would share an id without receiving lines.
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::vector<std::string> warnings, others;

 private:
  engine::Event<engine::LogLevel, const std::string&>::Id _id;
};

}  // namespace wendrix_test
